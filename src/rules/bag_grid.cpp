/*
 * Places rectangular items in grids of cells and keeps the bag's flags in step with its item list.
 * The Grid methods work on whatever flags they are given, so the same search serves the real bag
 * and trial copies of it. putInBag and takeFromBag change list and flags together.
 */
#include "rules/bag_grid.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/player_class.h"

namespace velor {

bool Grid::contains(int cell, const ItemObjectOpen& definition) const {
    // The sign is tested first, since % and / need a real cell. With 8 columns, cell 14 is row 1,
    // column 6, which leaves room for a width of 2 but not 3.
    return cell >= 0 && cell < columns * rows && definition.width <= columns - cell % columns &&
           definition.height <= rows - cell / columns;
}

bool Grid::fits(std::span<const bool> taken, int cell, const ItemObjectOpen& definition) const {
    if (!contains(cell, definition)) return false;
    for (int row = 0; row < definition.height; ++row) {
        for (int column = 0; column < definition.width; ++column) {
            // `contains` has bounded the index, provided that `taken` has a flag for each cell of
            // the grid.
            if (taken[static_cast<std::size_t>(cell + row * columns + column)]) return false;
        }
    }
    return true;
}

std::optional<int> Grid::firstFit(std::span<const bool> taken, const ItemObjectOpen& definition) const {
    for (int cell = 0; cell < columns * rows; ++cell) {
        if (fits(taken, cell, definition)) return cell;
    }
    return std::nullopt;
}

void Grid::mark(std::span<bool> taken, int cell, const ItemObjectOpen& definition, bool occupy) const {
    if (!contains(cell, definition)) return;
    for (int row = 0; row < definition.height; ++row) {
        for (int column = 0; column < definition.width; ++column) {
            taken[static_cast<std::size_t>(cell + row * columns + column)] = occupy;
        }
    }
}

void updateBox(PlayerClass& player, const ItemObject& item, bool occupy) {
    // An id without a definition has no known size, so no flags change.
    if (const ItemObjectOpen* definition = player.itemOpens.find(item.itemId)) {
        kBagGrid.mark(player.bagCells, item.cell, *definition, occupy);
    }
}

bool checkBox(const PlayerClass& player, int cell, const ItemObjectOpen& definition) {
    return kBagGrid.fits(player.bagCells, cell, definition);
}

int getBox(const PlayerClass& player, const ItemObjectOpen& definition) {
    return kBagGrid.firstFit(player.bagCells, definition).value_or(bag::kNoRoom);
}

// Counts single cells, which may lie scattered; a larger item can still find no room.
int freeBagCells(const PlayerClass& player) {
    return static_cast<int>(std::ranges::count(player.bagCells, false));
}

bool fitsInBag(const PlayerClass& player, std::span<const int> itemIds) {
    // A trial copy, so the player's bag stays as it is. Each item takes its first fit before the
    // next is tried, so the order of the ids can change the answer.
    std::array<bool, bag::kCells> taken = player.bagCells;
    for (const int itemId : itemIds) {
        const ItemObjectOpen* definition = player.itemOpens.find(itemId);
        if (!definition) continue;
        const std::optional<int> cell = kBagGrid.firstFit(taken, *definition);
        if (!cell) return false;
        kBagGrid.mark(taken, *cell, *definition, true);
    }
    return true;
}

bool eachDrawFitsInBag(const PlayerClass& player, std::span<const int> draws, std::span<const int> alongside) {
    // The front place is for the draw under test, and the rest stays the same. Each draw is tried
    // against the present bag, not after the other draws.
    std::vector<int> given(alongside.size() + 1);
    std::ranges::copy(alongside, given.begin() + 1);
    return std::ranges::all_of(draws, [&](int itemId) {
        given.front() = itemId;
        return fitsInBag(player, given);
    });
}

void putInBag(PlayerClass& player, const ItemPtr& item, int cell) {
    item->itemLocation = Location::Bag;
    item->cell = cell;
    player.bagItems.push_back(item);
    // Comes after `cell` is set, because updateBox reads the position from the item.
    updateBox(player, *item, true);
}

// The item is taken by value, so a caller may pass an element of `bagItems` itself: erasing shifts
// the list, but this copy stays unchanged.
void takeFromBag(PlayerClass& player, ItemPtr item) {
    updateBox(player, *item, false);
    std::erase(player.bagItems, item);
}

}  // namespace velor
