#include "rules/bag_grid.h"

#include "rules/rules_fixture.h"

namespace velor {
namespace {

class Bag : public RulesFixture {
protected:
    const ItemObjectOpen armour = define({.id = 1, .kind = ItemKind::Armour, .width = 2, .height = 3});
};

TEST_F(Bag, FillsInReadingOrderAndThenHasNoRoom) {
    for (const int expected : {0, 2, 4, 6, 24, 26, 28, 30}) {
        ASSERT_EQ(getBox(player, armour), expected);
        putInBag(player, std::make_shared<ItemObject>(ItemObject{.itemId = armour.id}), expected);
    }
    EXPECT_EQ(getBox(player, armour), bag::kNoRoom);
    EXPECT_EQ(freeBagCells(player), 0);

    updateBox(player, *player.bagItems[5], false);
    EXPECT_EQ(getBox(player, armour), 26);
    EXPECT_EQ(freeBagCells(player), 6);
}

TEST_F(Bag, RefusesAFootprintOverAnEdgeOrOverATakenCell) {
    for (const int cell : {-1, 7, 32, 47, 48, bag::kNoRoom}) EXPECT_FALSE(checkBox(player, cell, armour)) << cell;

    EXPECT_TRUE(checkBox(player, 30, armour));
    player.bagCells[47] = true;
    EXPECT_FALSE(checkBox(player, 30, armour));
}

TEST_F(Bag, MarksNothingOutsideTheGrid) {
    for (const int cell : {-9, 48, 2147483647}) updateBox(player, {.itemId = armour.id, .cell = cell}, true);
    updateBox(player, {.itemId = 999}, true);
    EXPECT_EQ(freeBagCells(player), 48);

    updateBox(player, {.itemId = armour.id, .cell = 40}, true);  // Only its top row is inside.
    EXPECT_EQ(freeBagCells(player), 46);
}

}  // namespace
}  // namespace velor
