/*
 * Plays the smith's window by touch, from dragging items onto the panel to restarting the game and
 * looking at what was saved. Items are made, put in the bag, dragged to the panel and worked on
 * with a tap; the tests then compare the bag, the gold and the seals. While an item lies on the
 * panel it remains in the player's bagItems and only its location and cell change, so counts of
 * items and counts of occupied bag cells differ.
 */
#include "views/smith/smithy_view.h"

#include "engine/numbers.h"
#include "engine/strings.h"
#include "rules/bag_grid.h"
#include "rules/belongings.h"
#include "scene/windows/smith_windows.h"
#include "smith_cases.h"
#include "views/smith/events/exchanges.h"

namespace velor {
namespace {

using namespace item;

class SmithWindow : public SmithJourney {
protected:
    using SmithJourney::SmithJourney;

    // Six columns by four rows, numbered row by row. The array of 24 flags in lay() has to match.
    static constexpr Grid kPanel{6, 4};
    static constexpr Vec2 kWorkButton{167, 46};
    static constexpr Vec2 kCloseButton{290, 465};

    void SetUp() override { ASSERT_TRUE(startRich()); }

    static Vec2 panelCell(int cell) { return gridCell({94, 335}, kPanel.columns, cell); }
    const ItemObjectOpen& definitionOf(const ItemObject& item) const { return *player().itemOpens.find(item.itemId); }

    void open(SmithMode mode) {
        openSmithy0(scene(), mode, 1);
        driver.wait(0.3f);
    }

    // The items returned are the same objects that go into the bag, so a test can follow their
    // location and level through them.
    ItemList stockBag(const std::vector<Stock>& stock) {
        const ItemList items = make(stock);
        for (const ItemPtr& item : items) putInBag(player(), item, game().getBox(definitionOf(*item)));
        return items;
    }

    /// Drags them to the first free cells of a panel that is empty.
    void lay(const ItemList& items) {
        std::array<bool, 24> taken{};
        for (const ItemPtr& item : items) {
            const ItemObjectOpen& definition = definitionOf(*item);
            // value() throws when the panel has no room left, which ends the test at once.
            const int cell = kPanel.firstFit(taken, definition).value();
            kPanel.mark(taken, cell, definition, true);
            // A drag aims at the middle of the item, not at its first cell. An item 2 wide and 3
            // high at cell 0 is dropped on 0 + 1 + 1 * 6 = 7.
            dragFromBag(*item, panelCell(cell + definition.width / 2 + definition.height / 2 * kPanel.columns));
            EXPECT_EQ(item->itemLocation, Location::SmithPanel) << "item " << item->itemId;
        }
    }

    void fillBag() {
        while (game().newItem(kPlainAmulet)) continue;
    }

    // The list and the flags describe the same bag and have to be cleared together, or cells would
    // stay taken by items that are gone.
    void emptyBag() {
        player().bagItems.clear();
        player().bagCells.fill(false);
    }

    // Copies the items by value, so the result can still be compared after the game has been
    // killed and loaded again.
    std::vector<ItemObject> belongings() const {
        std::vector<ItemObject> items;
        for (const ItemPtr& item : player().bagItems) items.push_back(*item);
        return items;
    }
};

TEST_F(SmithWindow, UpgradesTheWornWeaponWithAStoneOffAStack) {
    stockBag({{.id = kSureStone, .stack = 3}});
    const ItemPtr stack = player().bagItems.front();
    ASSERT_TRUE(play("npc 1\nwait 1\ntap \"Upgrade Item\"\nwait 1"));
    // A stack of three is turned away by the upgrade panel and stays in the bag, which is why one
    // stone is split off first.
    dragFromBag(*stack, panelCell(5));
    EXPECT_EQ(stack->itemLocation, Location::Bag);
    EXPECT_TRUE(driver.sees("Go to Smith Dorrak: Split a stack"));
    driver.tap(kCloseButton);

    open(SmithMode::SplitStack);
    dragFromBag(*stack, panelCell(9));
    driver.tap(kWorkButton);
    EXPECT_EQ(std::pair(player().bagItems.back()->count, player().bagItems.back()->cell), std::pair(2, 9));
    driver.tap(kCloseButton);

    open(SmithMode::Upgrade);
    driver.drag(kWeaponSlot, panelCell(7));
    const ItemPtr sword = player().bagItems.back();
    const int level = sword->upgradeLevel;
    driver.tap(kWorkButton);
    EXPECT_EQ(sword->upgradeLevel, level) << "the stone is missing";
    dragFromBag(*findInBag(player(), kSureStone), panelCell(5));
    driver.tap(kWorkButton);
    EXPECT_TRUE(driver.sees(formatText("Upgrade succeeded +%d", level + 1)));
    driver.drag(panelCell(0), kWeaponSlot);
    driver.tap(kCloseButton);
    ASSERT_TRUE(play("tap @close.png"));
    driver.wait(0.5f);
    EXPECT_TRUE(worldAnswers());

    ASSERT_TRUE(restart());
    // The upgrade costs 150000 plus 50000 for each level the sword already had; the other 10 went
    // before it.
    EXPECT_EQ(character().gold, kPurse - 10 - 150'000 - 50'000 * level);
    EXPECT_EQ(countInBag(player(), kSureStone), 2);
    EXPECT_THAT(player().wornItems, testing::Contains(testing::Pointee(*sword)));
}

// The line under the terms: the work and its item, then the item's own description, or what the trade asks and gives.
TEST_F(SmithWindow, AnExchangeSaysWhatItTakesAndGives) {
    // The collector's line names the item whose id is stored here, hence the Forge Stone in the
    // third row.
    player().campaignNodeId = kForgeStone;
    const struct {
        Exchange exchange;
        std::string_view line;
    } cases[]{
        {Exchange::TreasureMap, "Exchange [Treasure Map] Throw it on the right map to open a way in."},
        {Exchange::GoldenBox, "Activate [Golden Box] Smith Dorrak opens it. A golden item lies inside."},
        {Exchange::Collector, "Requires [Forge Stone]. Gain Item Random"},
        {Exchange::Book120, "Requires [Skill Volume] Skill 120 Five elements"},
    };
    for (const auto& [exchange, line] : cases) {
        openEvent(scene(), exchange, 0);
        driver.wait(0.3f);
        EXPECT_TRUE(driver.sees(line)) << line;
        scene().windows().dismiss(WindowTag::EventExchange);
        driver.step();
    }
}

TEST_F(SmithWindow, EveryModeRunsByTouchAndOutlastsACrash) {
    for (const SmithCase& test : smithCases()) {
        SCOPED_TRACE(raw(test.mode));
        emptyBag();
        ASSERT_TRUE(play(formatText("gold %d", kPurse)));
        const ItemList items = stockBag(test.panel);
        open(test.mode);
        lay(items);
        if (test.selectedLine > 0) driver.tap(Vec2{167, 210});
        driver.tap(kWorkButton);

        // The draw is not scripted here, so either outcome may come up. The message on the screen
        // decides which aftermath the bag has to match.
        const bool failed = test.failure && driver.sees(test.failure->message);
        const Aftermath& expected = failed ? *test.failure : test.success;
        const std::vector<ItemObject> left = belongings();
        EXPECT_EQ(left.size(), expected.forBag.size() + (expected.id != Aftermath::kNothing));
        // The main item or product still lies on the panel and takes no bag cell, so only the
        // items meant for the bag are counted.
        EXPECT_EQ(bag::kColumns * bag::kRows - freeBagCells(player()), std::ssize(expected.forBag));

        // Stops the game with the window still open, so the result must have been saved by the
        // work itself. The cost is gone whichever way the draw went.
        driver.kill();
        ASSERT_TRUE(restart());
        EXPECT_EQ(character().gold, kPurse - test.cost);
        EXPECT_EQ(belongings(), left);
        for (const ItemObject& item : left) EXPECT_TRUE(game().isSealed(item));
    }
}

TEST_F(SmithWindow, HandsItsItemsBackWhenTheWorldIsLeft) {
    const ItemList items = stockBag({{kPlainArmour}, {kSureStone}});
    open(SmithMode::Upgrade);
    lay(items);
    scene().cityCloseCallback();
    ASSERT_TRUE(restart());
    EXPECT_EQ(countInBag(player(), kPlainArmour) + countInBag(player(), kSureStone), 2);
}

TEST_F(SmithWindow, NeverUsesUpWhatOtherWorkLeftBehind) {
    const ItemList items = stockBag({{kRawOre}, {.id = kSureStone, .stack = 50}});
    for (const ItemPtr& item : items) {
        // Frees the bag cells first, while the item still has its place in the bag; the next two
        // lines overwrite that place. Cell 99 lies outside the panel, so opening the window has to
        // find new cells.
        game().updateBox(*item, false);
        item->itemLocation = Location::SmithPanel;
        item->cell = 99;
    }
    fillBag();

    open(SmithMode::MakeOptionStone);
    EXPECT_EQ(std::pair(items[0]->cell, items[1]->cell), std::pair(0, 1));
    EXPECT_TRUE(driver.sees("This item does not fit"));
    driver.tap(kWorkButton);
    EXPECT_EQ(character().gold, kPurse);

    // The bag is full, so an amulet has to go before the stones can leave the panel. Only then
    // does the work run and get paid.
    driver.drag(bagCell(47), kGround);
    driver.drag(panelCell(1), bagCell(47));
    driver.tap(kWorkButton);
    EXPECT_EQ(character().gold, kPurse - 100'000);
    EXPECT_EQ(countInBag(player(), kSureStone), 50);
}

TEST_F(SmithWindow, ARefusedPaymentTakesNothing) {
    const ItemList items = stockBag({{kPlainArmour}, {kSureStone}});
    open(SmithMode::Upgrade);
    lay(items);
    ++character().walletCheck;
    // Sealing the character again leaves the wallet check as the only thing that does not match,
    // so it is the payment that gets refused.
    game().resealCharacter();
    driver.tap(kWorkButton);
    EXPECT_FALSE(inWorld());
    EXPECT_EQ(items[0]->upgradeLevel, 0);
    EXPECT_EQ(items[1]->itemLocation, Location::Bag);
    driver.takeProblems();
}

}  // namespace
}  // namespace velor
