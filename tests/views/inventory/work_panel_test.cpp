/*
 * Checks the behaviour that work panels share, using a small panel of its own instead of a real
 * one. The tests open it beside the bag, drag items between bag, worn slots, bench and ground, and
 * watch where each item is and whether the work button is enabled. Items on the bench stay in the
 * player's bagItems and differ only in their location and cell.
 */
#include "views/common/work_panel.h"

#include "core/ids/items.h"
#include "scene/windows/inventory_windows.h"
#include "support/inventory_journey.h"

namespace velor {
namespace {

/// Takes anything but potions, and is ready while it is not empty.
class Workbench : public WorkPanel {
public:
    static constexpr WindowTag kTag = WindowTag::Smith;
    static constexpr Location kLocation = Location::SmithPanel;

    explicit Workbench(ActionDelegate& owner) : WorkPanel(owner, kTag, kLocation) {
        setSidePanel();
        button = &addButton({.at = {133, 46}}, "Work", {});
        setWorkButton(*button);
        addGrid({6, 4}, {60, 335});
        // This comes last, when the button and the grid exist. The base class is already built by
        // now, so virtual calls from here reach the two overrides below.
        updateCheck();
    }

    MenuItem* button;

private:
    bool accepts(const ItemObject&, const ItemObjectOpen& definition) override {
        return definition.kind != ItemKind::Consumable;
    }
    bool checkItem() override { return !panelItems().empty(); }
};

class WorkPanels : public InventoryJourney {
protected:
    static Vec2 benchCell(int cell) { return gridCell({94, 335}, 6, cell); }
    void openBench() { openBesideBag<Workbench>(scene()); }
    // The bench must be open, since the window found is used without a check.
    bool isReady() const { return scene().windows().find<Workbench>()->button->enabled(); }
};

TEST_F(WorkPanels, TakeWhatFitsAndGiveItBackWhenTheyGo) {
    ASSERT_TRUE(startEmpty());
    const ItemPtr armour = give(item::kPlainArmour);
    const ItemPtr potion = give(item::kSmallHpPotion);
    openBench();

    dragFromBag(*potion, benchCell(0));
    EXPECT_EQ(potion->itemLocation, Location::Bag);
    EXPECT_FALSE(isReady());
    // Cell 23 is the last of the 6 by 4 grid. The armour covers two by two cells, so it is moved
    // back to start at 16 and covers 16, 17, 22 and 23.
    dragFromBag(*armour, benchCell(23));
    EXPECT_EQ(armour->cell, 16);
    EXPECT_TRUE(isReady());
    driver.drag(kWeaponSlot, benchCell(16));
    // Still the armour and the potion; a sword taken off would have made three.
    EXPECT_EQ(player().bagItems.size(), 2u) << "the cells are taken";
    driver.drag(kWeaponSlot, benchCell(0));
    EXPECT_EQ(character().wornWeaponCode, 0);

    lift(benchCell(16), kGround);
    // An item held in the air does not count as lying on the bench.
    EXPECT_FALSE(isReady());
    driver.touch(TouchPhase::Ended, kGround);
    EXPECT_TRUE(isReady());
    EXPECT_EQ(armour->itemLocation, Workbench::kLocation) << "only what lies in the bag can be thrown away";

    scene().windows().dismiss(Workbench::kTag);
    for (const ItemPtr& item : player().bagItems) EXPECT_EQ(item->itemLocation, Location::Bag);
    // The sword came off last, so it is the last item in the list.
    dragFromBag(*player().bagItems.back(), kWeaponSlot);
    EXPECT_EQ(character().wornWeaponCode, item::kStarterSword);
}

TEST_F(WorkPanels, KeepAnItemOverAFullBagAndACrash) {
    ASSERT_TRUE(startEmpty());
    const ItemPtr ring = give(item::kFirstResistRing);
    openBench();
    dragFromBag(*ring, benchCell(9));
    // Fills the bag until no amulet fits, which leaves the ring no cell to return to when the
    // bench closes.
    while (game().newItem(item::kPlainAmulet)) {
    }
    scene().windows().dismiss(Workbench::kTag);
    game().saveAll();
    driver.kill();

    ASSERT_TRUE(restart());
    openBench();
    // The bench is ready at once because the ring was saved in its place there.
    EXPECT_TRUE(isReady());
    driver.drag(bagCell(47), kGround);
    driver.drag(benchCell(9), bagCell(47));
    EXPECT_FALSE(isReady());
    // One amulet went to the ground and the ring took its cell, so the bag is exactly full again.
    EXPECT_EQ(player().bagItems.size(), 48u);
}

}  // namespace
}  // namespace velor
