#pragma once

#include <optional>
#include <span>

#include "core/ids/slots.h"
#include "core/records/item_object.h"

namespace velor {

struct ItemObjectOpen;
struct PlayerClass;

/// The shape of a container in which items cover rectangles of cells: the bag, a chest, a shop or a working panel.
/// A cell is row * columns + column, from the top left; `taken` has one flag for each.
struct Grid {
    int columns;
    int rows;

    std::size_t cellCount() const { return static_cast<std::size_t>(columns * rows); }
    /// Whether such an item lies wholly inside, with its top-left corner on `cell`.
    bool contains(int cell, const ItemObjectOpen& definition) const;
    /// Whether it does, and all its cells are free.
    bool fits(std::span<const bool> taken, int cell, const ItemObjectOpen& definition) const;
    /// The first cell, in reading order, where it fits.
    std::optional<int> firstFit(std::span<const bool> taken, const ItemObjectOpen& definition) const;
    /// Takes or frees the cells under it. One that does not lie wholly inside takes none: it has no icon, and would
    /// otherwise hold cells of the next row, or of none, for good.
    void mark(std::span<bool> taken, int cell, const ItemObjectOpen& definition, bool occupy) const;
};

inline constexpr Grid kBagGrid{bag::kColumns, bag::kRows};

/// Takes or frees the bag cells under the item.
void updateBox(PlayerClass& player, const ItemObject& item, bool occupy);
/// Whether such an item fits into the bag with its top-left corner on `cell`.
bool checkBox(const PlayerClass& player, int cell, const ItemObjectOpen& definition);
/// The first bag cell where such an item fits, or bag::kNoRoom.
int getBox(const PlayerClass& player, const ItemObjectOpen& definition);

int freeBagCells(const PlayerClass& player);
/// Whether items of these ids, given one after another, would all find room in the bag. Ids that name no item take
/// none.
bool fitsInBag(const PlayerClass& player, std::span<const int> itemIds);
/// Whether each of `draws`, whichever a draw gives, would find room in the bag, and `alongside` after it. A draw that
/// is refused only once it is known could be drawn again until it comes out small, so the room is asked for first.
bool eachDrawFitsInBag(const PlayerClass& player, std::span<const int> draws, std::span<const int> alongside = {});
/// Adds an item that is in no list yet to the bag, at a cell where it fits.
void putInBag(PlayerClass& player, const ItemPtr& item, int cell);
/// Frees the cells of an item in the bag and drops its record. An open bag window is not told.
void takeFromBag(PlayerClass& player, ItemPtr item);

}  // namespace velor
