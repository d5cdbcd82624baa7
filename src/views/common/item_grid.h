#pragma once

#include "rules/bag_grid.h"
#include "views/common/item_shelf.h"

namespace velor {

/// The grid of the bag, a chest, a shop or a working panel, where an item covers a rectangle of cells:
///
///     auto& grid = add<ItemGrid>({}, player(), Grid{8, 11}, Vec2{28, 420});
///
/// The taken cells are those under its icons.
class ItemGrid : public ItemShelf {
public:
    /// `firstCell` is the centre of the top left cell.
    ItemGrid(const PlayerClass& player, Grid shape, Vec2 firstCell);

    /// The top left cell of such an item when its middle is dropped on the point; none beside the grid. The item may
    /// stick out at the right or the bottom.
    std::optional<int> anchorAt(Vec2 point, const ItemObjectOpen& definition) const;
    /// Whether such an item fits at `cell`. The cells of `moving` count as free.
    bool fits(int cell, const ItemObjectOpen& definition, const ItemObject* moving = nullptr) const;
    std::optional<int> firstFit(const ItemObjectOpen& definition) const;
    /// The new cell of an item dropped at the point; none when it does not fit there, or lies there already.
    std::optional<int> dropCell(const ItemObject& item, Vec2 point) const;

    /// Shows a definition, as a shop does, on the first cells where it fits. Null when there are none.
    BagItemObject* showStock(const ItemObjectOpen& definition);
    const ItemObjectOpen* definitionAt(Vec2 point) const;

private:
    std::shared_ptr<BagItemObject> makeIcon(const ItemObject& item, const ItemObjectOpen& definition) const override;
    std::unique_ptr<bool[]> takenCells(const ItemObject* moving) const;

    Grid shape_;
};

}  // namespace velor
