/*
 * Tests how items of different sizes share the bag, a grid of 8 columns and 6 rows whose 48 cells
 * are numbered row by row, so cell 30 is row 3, column 6, both from 0. An item is placed by its
 * top left cell. The tests mark cells through updateBox() or set them directly, then ask for a
 * place, for one given cell, or whether a whole list of items would fit.
 */
#include "rules/bag_grid.h"

#include <array>

#include "rules/rules_fixture.h"

namespace velor {
namespace {

class Bag : public RulesFixture {
protected:
    const ItemObjectOpen armour = define({.id = 1, .kind = ItemKind::Armour, .width = 2, .height = 3});
};

TEST_F(Bag, FillsInReadingOrderAndThenHasNoRoom) {
    // Armour is 2 wide and 3 high, so four stand side by side from cell 0 and four more from row
    // 3, which starts at 24. Together they fill all 48 cells.
    for (const int expected : {0, 2, 4, 6, 24, 26, 28, 30}) {
        ASSERT_EQ(getBox(player, armour), expected);
        putInBag(player, std::make_shared<ItemObject>(ItemObject{.itemId = armour.id}), expected);
    }
    EXPECT_EQ(getBox(player, armour), bag::kNoRoom);
    EXPECT_EQ(freeBagCells(player), 0);

    // The sixth piece was put at cell 26; taking it out frees its six cells and makes that the
    // first place again.
    updateBox(player, *player.bagItems[5], false);
    EXPECT_EQ(getBox(player, armour), 26);
    EXPECT_EQ(freeBagCells(player), 6);
}

TEST_F(Bag, RefusesAFootprintOverAnEdgeOrOverATakenCell) {
    // Cell 7 is the last column, and 32 leaves only two rows where three are needed.
    for (const int cell : {-1, 7, 32, 47, 48, bag::kNoRoom}) EXPECT_FALSE(checkBox(player, cell, armour)) << cell;

    EXPECT_TRUE(checkBox(player, 30, armour));
    // Cell 47 is the bottom right corner of the footprint from 30, which covers 30, 31, 38, 39, 46
    // and 47.
    player.bagCells[47] = true;
    EXPECT_FALSE(checkBox(player, 30, armour));
}

TEST_F(Bag, MarksNothingOutsideTheGrid) {
    // The largest int would overflow if a width or height were added to it before the range check.
    for (const int cell : {-9, 48, 2147483647}) updateBox(player, {.itemId = armour.id, .cell = cell}, true);
    updateBox(player, {.itemId = 999}, true);
    EXPECT_EQ(freeBagCells(player), 48);
}

TEST_F(Bag, AnItemThatRunsPastAnEdgeTakesNoCellsAndLeavesThemToOthers) {
    const ItemObjectOpen square = define({.id = 2, .kind = ItemKind::Companion, .width = 2, .height = 2});
    // Past the right edge it would take cells of the next row; past the bottom, cells of no row.
    const struct {
        int cell;
        ItemObjectOpen definition;
    } overEdges[] = {{7, square}, {15, square}, {47, square}, {40, square}, {40, armour}, {31, armour}, {39, armour}};
    for (const auto& [cell, definition] : overEdges) {
        updateBox(player, {.itemId = definition.id, .cell = cell}, true);
        EXPECT_EQ(freeBagCells(player), 48) << cell;
    }
    EXPECT_EQ(getBox(player, square), 0);
    EXPECT_TRUE(checkBox(player, 14, square));
    EXPECT_TRUE(checkBox(player, 38, square));

    // Takes 6, 7, 14 and 15, leaving 44 free.
    updateBox(player, {.itemId = square.id, .cell = 6}, true);
    EXPECT_EQ(freeBagCells(player), 44);
    EXPECT_FALSE(checkBox(player, 7, armour));
    updateBox(player, {.itemId = square.id, .cell = 7}, false);  // Frees nothing of its neighbour.
    EXPECT_EQ(freeBagCells(player), 44);
}

TEST_F(Bag, ItemsFitTogetherOnlyWhenEachFindsARectangleLeftByThoseBefore) {
    const int book = define({.id = 2, .kind = ItemKind::SkillVolume}).id;
    const int companion = define({.id = 3, .kind = ItemKind::Companion, .width = 2, .height = 2}).id;
    const auto freeCells = [&](std::initializer_list<int> cells) {
        player.bagCells.fill(true);
        for (const int cell : cells) player.bagCells[static_cast<std::size_t>(cell)] = false;
    };
    // Eight cells in the top two rows, every second one, hold no square of four.
    freeCells({0, 2, 4, 6, 8, 10, 12, 14});
    // Item 999 has no definition and takes no room, so only the two books count.
    EXPECT_TRUE(fitsInBag(player, std::array{book, book, 999}));
    EXPECT_FALSE(fitsInBag(player, std::array{companion, book}));

    freeCells({38, 39, 46, 47});
    EXPECT_TRUE(fitsInBag(player, std::array{companion}));
    EXPECT_FALSE(fitsInBag(player, std::array{companion, book}));
    // Order does not help: a book on any of the four cells breaks the only square.
    EXPECT_FALSE(fitsInBag(player, std::array{book, companion}));
    EXPECT_TRUE(fitsInBag(player, std::array{book, book, book, book}));
    EXPECT_FALSE(fitsInBag(player, std::array{book, book, book, book, book}));
    // Asking is a trial and must leave the real cells as they were.
    EXPECT_EQ(freeBagCells(player), 4);
}

TEST_F(Bag, EveryPossibleDrawMustFitWithWhatComesAfterIt) {
    const int ring = define({.id = 4, .kind = ItemKind::Ring}).id;
    const int wings = define({.id = 5, .kind = ItemKind::Wings, .width = 3, .height = 2}).id;
    player.bagCells.fill(true);
    // A free block of three columns and two rows, at the right edge of the bottom rows.
    for (const int cell : {37, 38, 39, 45, 46, 47}) player.bagCells[static_cast<std::size_t>(cell)] = false;

    // Only one of the first list is drawn, so each needs to fit alone: wings fill the whole block,
    // yet ring and wings need not fit together.
    EXPECT_TRUE(eachDrawFitsInBag(player, std::array{ring, wings}));
    EXPECT_TRUE(eachDrawFitsInBag(player, std::array{ring}, std::array{ring, ring, ring, ring, ring}));
    // If the wings were drawn, no cell would be left for the ring that follows, so one bad draw
    // refuses the whole.
    EXPECT_FALSE(eachDrawFitsInBag(player, std::array{ring, wings}, std::array{ring}));
    // Armour stands two wide and three high: only a ring could be drawn here.
    EXPECT_FALSE(eachDrawFitsInBag(player, std::array{ring, armour.id}));
    EXPECT_TRUE(eachDrawFitsInBag(player, std::array<int, 0>{}));
}

}  // namespace
}  // namespace velor
