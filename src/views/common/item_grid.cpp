/*
 * Translates between points, items and cells, which are numbered row by row from the top left. No
 * record of taken cells is kept: each test for room rebuilds it from the shelf's entries, so it
 * cannot drift from the icons. A drop runs from the point to an anchor cell and then to the test
 * for room, and leaves the item itself unchanged.
 */
#include "views/common/item_grid.h"

#include <algorithm>

#include "core/player_class.h"
#include "views/item_icons.h"

namespace velor {

ItemGrid::ItemGrid(const PlayerClass& player, Grid shape, Vec2 firstCell) : ItemShelf(player), shape_(shape) {
    // Rows must be the outer loop, since a box's index serves as its cell number. The row is
    // negated because y grows upwards.
    for (int row = 0; row < shape.rows; ++row) {
        for (int column = 0; column < shape.columns; ++column) {
            addBox(firstCell + Vec2(column, -row) * kCellSize, "mvitembag1.png", Vec2(kCellSize));
        }
    }
}

// With 8 columns, an item 2 wide and 3 high dropped on box 21 (column 5, row 2) is anchored at
// column 4, row 1, which is cell 12. Near the left or top edge the result is held at 0.
std::optional<int> ItemGrid::anchorAt(Vec2 point, const ItemObjectOpen& definition) const {
    const std::optional<int> touched = boxAt(point);
    if (!touched) return std::nullopt;
    const int column = std::max(*touched % shape_.columns - definition.width / 2, 0);
    const int row = std::max(*touched / shape_.columns - definition.height / 2, 0);
    return row * shape_.columns + column;
}

bool ItemGrid::fits(int cell, const ItemObjectOpen& definition, const ItemObject* moving) const {
    return shape_.fits({takenCells(moving).get(), shape_.cellCount()}, cell, definition);
}

std::optional<int> ItemGrid::firstFit(const ItemObjectOpen& definition) const {
    return shape_.firstFit({takenCells(nullptr).get(), shape_.cellCount()}, definition);
}

std::optional<int> ItemGrid::dropCell(const ItemObject& item, Vec2 point) const {
    const ItemObjectOpen* definition = player().itemOpens.find(item.itemId);
    const std::optional<int> cell = definition ? anchorAt(point, *definition) : std::nullopt;
    // The same cell number is a refusal only if the item has its icon here; one that comes from
    // another container may well carry that number.
    if (!cell || (iconOf(item) && item.cell == *cell) || !fits(*cell, *definition, &item)) return std::nullopt;
    return cell;
}

BagItemObject* ItemGrid::showStock(const ItemObjectOpen& definition) {
    const std::optional<int> cell = firstFit(definition);
    if (!cell) return nullptr;
    addEntry(nullptr, definition, *cell, getBagItemObject(box(*cell), definition));
    return entries().back().icon;
}

const ItemObjectOpen* ItemGrid::definitionAt(Vec2 point) const {
    const Entry* entry = entryAt(point);
    return entry ? entry->definition : nullptr;
}

std::shared_ptr<BagItemObject> ItemGrid::makeIcon(const ItemObject& item, const ItemObjectOpen& definition) const {
    // Tested before box(), which does not check its index.
    if (!shape_.contains(item.cell, definition)) return nullptr;
    return getBagItemObject(box(item.cell), item, definition, player().hero());
}

std::unique_ptr<bool[]> ItemGrid::takenCells(const ItemObject* moving) const {
    auto taken = std::make_unique<bool[]>(shape_.cellCount());
    for (const Entry& entry : entries()) {
        if (moving && entry.item.get() == moving) continue;
        shape_.mark({taken.get(), shape_.cellCount()}, entry.cell, *entry.definition, true);
    }
    return taken;
}

}  // namespace velor
