// The event exchanges and the games of chance, played by touch.
#include "core/ids/items.h"
#include "core/ids/npcs.h"
#include "rules/belongings.h"
#include "support/inventory_journey.h"
#include "support/loaded_dice.h"
#include "views/smith/chance/blessing_reels.h"
#include "views/smith/chance/wheel_points.h"

namespace velor {
namespace {

using namespace item;

// The dice come from the first base, so they exist before the journey is given their address and
// outlive it.
class ChanceWindows : protected WithLoadedDice, public InventoryJourney {
protected:
    ChanceWindows() : InventoryJourney({.random = &dice}) {}
    void SetUp() override { ASSERT_TRUE(startEmpty()); }

    // The short wait lets the window come up before a test touches it.
    testing::AssertionResult open(int service) { return play("service " + std::to_string(service) + "\nwait 0.3"); }

    // The change breaks the seal over the item's contents, so the item is sealed again before it
    // is used.
    ItemPtr giveWith(int itemId, const std::function<void(ItemObject&)>& change) {
        const ItemPtr item = give(itemId);
        change(*item);
        game().reseal(*item);
        return item;
    }
    /// Gives a function that frees the cells again.
    auto fillBag() {
        // Marks the cells as taken without adding items, so item counts stay true. The returned
        // function puts back this snapshot, and with it undoes whatever else changed in the cells
        // meanwhile.
        const auto before = player().bagCells;
        player().bagCells.fill(true);
        return [this, before] { player().bagCells = before; };
    }
    /// The draws of this tap all give `draw`.
    void tapDrawing(Vec2 button, float draw) {
        dice.fixed = draw;
        driver.tap(button);
        dice.fixed.reset();
    }
};

class EventWindow : public ChanceWindows {
protected:
    static constexpr Vec2 kExchangeButton{167, 46};
    static Vec2 panelCell(int cell) { return gridCell({94, 335}, 6, cell); }

    // Gives the items one by one and drags each to the next panel cell. Volumes get the numbers 1
    // to 5 from their place, so they must head the list. Their third line is 150 when the list
    // ends with the skill charm and 0 otherwise, which tells the two book exchanges apart.
    void placeAll(const std::vector<int>& itemIds) {
        int cell = 0;
        for (const int id : itemIds) {
            const ItemPtr item = giveWith(id, [&](ItemObject& volume) {
                if (id != kSkillVolume) return;
                volume.lineValue(1) = cell + 1;
                volume.lineValue(3) = itemIds.back() == kSkillCharm ? 150 : 0;
            });
            dragFromBag(*item, panelCell(cell++));
        }
    }
};

TEST_F(EventWindow, EachExchangeWaitsForRoomThenTradesAndSaves) {
    struct Case {
        int service;
        std::vector<int> handedIn;
        int product;  ///< 0: whatever the box holds.
        int cost = 5000;
    };
    constexpr int kVolume = kSkillVolume;
    const Case cases[]{
        {serviceid::kMakeDecree, {kVitalCharm, kSeal, kForgeStone, kSureStone}, kDecree, 1'000'000},
        {serviceid::kExchangeTreasureMap, {228, 229, 230}, kTreasureMap},
        {serviceid::kEventDraw, {kEventToken1, kEventToken2, kEventToken3}, kSkillBook},
        {serviceid::kExchangeBook120,
         {kVolume, kVolume, kVolume, kVolume, kVolume, kSetBox, kPortableChest},
         kSkillBook},
        {serviceid::kExchangeBook150,
         {kVolume, kVolume, kVolume, kVolume, kVolume, kSetBox, kPortableChest, kSkillCharm},
         kSkillBook},
        {serviceid::kOpenGoldenBox, {kSetBox}, 0},
        {serviceid::kDeliverCharm, {kLifeCharm}, kEventTrinket},
    };
    // Covers all seven exchanges, which cost 1,000,000 + 6 x 5,000 = 1,030,000.
    ASSERT_TRUE(play("gold 2000000"));
    // Prepares the delivery of the charm, the last case, which must set this back to 0.
    player().campaignNodeId = kLifeCharm;
    const int drawsBefore = character().eventDrawCount;
    const int prizesBefore = character().cpb1;

    for (const Case& test : cases) {
        SCOPED_TRACE(test.service);
        const int gold = character().gold;
        const std::size_t owned = player().bagItems.size();
        // Pins the draws made while the window opens, and only those.
        dice.fixed = 0;
        scene().openNpc(NpcChoice::Service, test.service);
        dice.fixed.reset();
        placeAll(test.handedIn);
        // Has to be read before the trade, which takes the box. The box was given last, so it is
        // at the back, and its eleventh line names what it holds.
        const int product = test.product != 0 ? test.product : player().bagItems.back()->lineValue(11);

        // With no free cell the first tap must change nothing. Items on the panel still count
        // among bagItems, hence the sum below.
        const auto freeBag = fillBag();
        driver.tap(kExchangeButton);
        EXPECT_EQ(player().bagItems.size(), owned + test.handedIn.size());
        EXPECT_EQ(character().gold, gold);
        freeBag();

        // Moves the first item to a far cell, to show that the exchange does not depend on where
        // its items lie.
        driver.drag(panelCell(0), panelCell(23));
        driver.tap(kExchangeButton);
        ASSERT_EQ(player().bagItems.size(), owned + 1);
        EXPECT_EQ(player().bagItems.back()->itemId, product);
        EXPECT_EQ(character().gold, gold - test.cost);
        // The delivery closes its window, while the other exchanges leave theirs open.
        EXPECT_EQ(isOpen(WindowTag::EventExchange), test.service != serviceid::kDeliverCharm);
        scene().actionDelegate(Action::CloseWindows);
    }
    EXPECT_EQ(player().campaignNodeId, 0);

    driver.kill();
    ASSERT_TRUE(restart());
    // One product for each case and nothing else: what was handed in must not come back after the
    // restart.
    EXPECT_EQ(player().bagItems.size(), std::size(cases));
    for (const ItemPtr& item : player().bagItems) EXPECT_TRUE(game().isSealed(*item));
    // Over the whole run each of these two counters rises by one, so the other exchanges must
    // leave them alone.
    EXPECT_EQ(character().eventDrawCount, drawsBefore + 1);
    EXPECT_EQ(character().cpb1, prizesBefore + 1);
}

TEST_F(EventWindow, TakesNothingThatItDoesNotAskFor) {
    const ItemPtr leftover = give(kSeal);
    // Builds an item left on the panel from before: its bag cells are freed first, then it is
    // moved to a cell that the panel does not have. Opening the window must bring it to cell 0.
    game().updateBox(*leftover, false);
    leftover->itemLocation = Location::EventPanel;
    leftover->cell = 99;
    ASSERT_TRUE(play("gold 5000"));
    ASSERT_TRUE(open(serviceid::kOpenGoldenBox));
    EXPECT_EQ(leftover->cell, 0);

    dragFromBag(*give(kForgeStone), panelCell(1));
    EXPECT_TRUE(driver.sees("This item does not fit"));
    // Goes to cell 1 because the leftover holds cell 0. The exchange still runs beside it, and
    // takes all the gold.
    dragFromBag(*give(kSetBox), panelCell(1));
    driver.tap(kExchangeButton);
    EXPECT_EQ(character().gold, 0);

    // Closing returns the seal to the bag, so neither it nor the refused stone is lost.
    scene().actionDelegate(Action::CloseWindows);
    EXPECT_EQ(countInBag(player(), kSeal), 1);
    EXPECT_EQ(countInBag(player(), kForgeStone), 1);
}

TEST_F(EventWindow, ARefusedPaymentTakesAndGivesNothing) {
    ASSERT_TRUE(play("gold 5000"));
    player().campaignNodeId = kLifeCharm;
    ASSERT_TRUE(open(serviceid::kDeliverCharm));
    placeAll({kLifeCharm});
    // Upsets the wallet's check and then seals the character again, so it is the payment that
    // fails and not the character's seal.
    ++character().walletCheck;
    game().resealCharacter();
    driver.tap(kExchangeButton);

    // The refusal also ends the stay in the world, yet the charm is back in the bag and no product
    // was added.
    EXPECT_FALSE(inWorld());
    EXPECT_EQ(countInBag(player(), kLifeCharm), 1);
    EXPECT_EQ(player().bagItems.size(), 1u);
    driver.takeProblems();
}

class SticksWindow : public ChanceWindows {
protected:
    static constexpr Vec2 kDrawButton{135, 102};
    static constexpr float kLongestSpin = 27;
    static Vec2 tableCell(int cell) { return gridCell({75, 177}, 5, cell); }

    // All six lines carry the same value, so a stick stands for one digit.
    ItemPtr giveStick(int digit) {
        return giveWith(kLuckyStick, [digit](ItemObject& stick) {
            stick.lineCode(1) = 1;
            for (int line = 1; line <= 6; ++line) stick.lineValue(line) = digit;
        });
    }
};

TEST_F(SticksWindow, AWinningDrawPaysHonourOnce) {
    ASSERT_TRUE(open(serviceid::kLuckySticks));
    // Six sticks meet five cells: the last goes to 5 % 5 = 0, which is taken, so one of the two
    // ends up in the bag.
    for (int digit = 0; digit < 6; ++digit) dragFromBag(*giveStick(digit), tableCell(digit % 5));
    EXPECT_EQ(countInBag(player(), kLuckyStick), 1);
    const int honour = character().honour;
    const int grants = character().cc20;

    dice.fixed = 0;
    driver.tap(kDrawButton);
    // A stick that is placed meanwhile starts no second draw.
    dragFromBag(*findInBag(player(), kLuckyStick), tableCell(0));
    driver.tap(kDrawButton);
    // The five sticks are gone as soon as the draw starts. The one left is the stick placed during
    // it, which the second tap must not use.
    EXPECT_EQ(player().bagItems.size(), 1u);
    ASSERT_TRUE(driver.waitUntil([&] { return driver.sees("Nhận thưởng"); }, kLongestSpin));
    // The dice stay fixed until the result shows, so draws made during the spin are pinned too.
    dice.fixed.reset();
    ASSERT_TRUE(play("expect \"Luck: 42%\"\ntap \"Nhận thưởng\"\nexpect \"Receive 5 Honour\""));

    // Killing the game right after the claim shows that the honour was saved with it, and a single
    // time.
    driver.kill();
    ASSERT_TRUE(restart());
    EXPECT_EQ(character().honour, honour + 5);
    EXPECT_EQ(character().cc20, grants + 1);
    EXPECT_EQ(player().bagItems.size(), 1u);
}

TEST_F(SticksWindow, ADrawTakesAtMostFiveAndEndsWithTheWindow) {
    // Puts seven sticks straight on the panel, two more than a draw takes. Their bag cells are
    // freed before they move.
    for (int digit = 0; digit < 7; ++digit) {
        const ItemPtr stick = giveStick(digit);
        game().updateBox(*stick, false);
        stick->itemLocation = Location::LuckyStickPanel;
    }
    const int honour = character().honour;
    ASSERT_TRUE(open(serviceid::kLuckySticks));
    driver.tap(kDrawButton);
    ASSERT_TRUE(play("wait 3\ntap 135 54"));
    // Waits out the longest spin after the window has closed, so that a late payment would show.
    // The two sticks that were not drawn are back in the bag.
    driver.wait(kLongestSpin);
    EXPECT_FALSE(isOpen(WindowTag::LuckySticks));
    EXPECT_EQ(countInBag(player(), kLuckyStick), 2);
    EXPECT_EQ(character().honour, honour);
}

class WheelWindow : public ChanceWindows {
protected:
    static constexpr Vec2 kSpinButton{565, 97};
    /// Spins of these draws move the light by whole rounds and that many cells.
    static constexpr float kElevenCells = 0;
    static constexpr float kFourteenCells = 0.02f;

    void openWith(int points) {
        // The points are the value of the token's first line, beside the map's id.
        giveWith(kScoreToken, [points](ItemObject& token) { token.line(1) = {mapid::kHuntingGround, points}; });
        ASSERT_TRUE(open(serviceid::kTreasureWheel));
    }
    void spin(float draw) {
        // The draw is pinned for the tap alone, so the outcome has to be settled there. The wait
        // then lets the light come to rest.
        tapDrawing(kSpinButton, draw);
        driver.wait(11.5f);
    }
};

TEST_F(WheelWindow, ARunIsPaidOnceAndClaimedOrLost) {
    openWith(10);
    ASSERT_TRUE(play("tap \"10 Score\""));
    spin(kElevenCells);
    // While a prize waits the stake cannot change: after the tap on 2 the window still shows x5,
    // which is the stake of 10.
    ASSERT_TRUE(play("expect \"Receive 15 Score\"\ntap \"2 Score\"\nexpect \"(x5)\""));
    // The stake took all ten points, and the empty token went with them.
    EXPECT_TRUE(player().bagItems.empty());

    const auto freeBag = fillBag();
    // With the bag full, both ways of claiming are refused and the prize stays open for the claim
    // below.
    ASSERT_TRUE(play(
        "tap \"Receive Item\"\nexpect \"Not enough room\"\nwait 3\ntap \"Receive Score\"\nexpect \"Not enough room\""));
    freeBag();
    ASSERT_TRUE(play("tap \"Receive Score\"\nexpect \"You received 15 Score\"\ntap 579 222"));
    EXPECT_EQ(wheelPoints(player()), 15);

    // The first spin pays 10 of the 15 points. The second goes on with the same run at no further
    // cost and loses it, so 5 remain. The light moves on from where it stands, which is why the
    // same draw can end differently.
    spin(kElevenCells);
    spin(kElevenCells);
    ASSERT_TRUE(play("expect \"Vòng quay thất bại\"\ntap \"2 Score\""));
    EXPECT_EQ(wheelPoints(player()), 5);

    spin(kElevenCells);
    ASSERT_TRUE(play("tap \"Receive Item\"\nexpect \"You received [\"\ntap @close.png\nwait 0.3"));
    EXPECT_TRUE(worldAnswers());
    ASSERT_TRUE(restart());
    // 5 - 2 = 3 points. The two items are the token that holds them and the prize.
    EXPECT_EQ(wheelPoints(player()), 3);
    EXPECT_EQ(player().bagItems.size(), 2u);
}

TEST_F(WheelWindow, ARunStartsOnlyWithRoomForWhatTheChestMayGive) {
    openWith(4);
    const auto freeBag = fillBag();
    // The notice is looked for right after the tap, as the run must be refused before the wheel
    // turns.
    tapDrawing(kSpinButton, kFourteenCells);
    EXPECT_TRUE(driver.sees("Not enough room in the bag"));
    // Waits as long as a spin takes, so a chest that came after all would be seen.
    driver.wait(11.5f);
    EXPECT_FALSE(driver.sees("bảo vật bất ngờ"));
    EXPECT_EQ(wheelPoints(player()), 4);
    freeBag();

    ASSERT_TRUE(play("tap @close.png\nwait 0.3"));
    ASSERT_TRUE(open(serviceid::kTreasureWheel));
    spin(kFourteenCells);
    ASSERT_TRUE(play("expect \"bảo vật bất ngờ\"\nexpect \"You received [\""));
    EXPECT_EQ(player().bagItems.size(), 2u);
    // The run cost 2 of the 4 points, so the bag holds the token with the rest and the chest's
    // item.
    EXPECT_EQ(wheelPoints(player()), 2);
}

class BlessingWindow : public ChanceWindows {
protected:
    static constexpr Vec2 kSpinButton{190, 97};
    static constexpr Vec2 kClaimButton{80, 97};

    // One button both starts the reels and stops them.
    void stopOnce() {
        driver.tap(kSpinButton);
        driver.wait(0.5f);
        driver.tap(kSpinButton);
    }
    /// Stops once for each slot, and waits for each stop to settle.
    void fillEverySlot() {
        for (int stop = 0; stop < kBlessingSlots; ++stop) {
            stopOnce();
            driver.wait(4);
        }
    }
};

TEST_F(BlessingWindow, AClaimPaysItsPrizesAndPointsOnce) {
    ASSERT_TRUE(open(serviceid::kBlessing));
    fillEverySlot();
    driver.tap(kClaimButton);
    // The second tap must pay nothing more.
    driver.tap(kClaimButton);

    ASSERT_TRUE(restart());
    const std::size_t prizes = player().bagItems.size();
    // Guards the index below, where one to five prizes pay 1, 3, 10, 20 or 50 points: three prizes
    // read entry 2 and give 10.
    ASSERT_TRUE(isBetween(prizes, 1, 5));
    EXPECT_EQ(character().blessingPoints, (std::array{1, 3, 10, 20, 50})[prizes - 1]);
    EXPECT_EQ(character().blessingDraws, 15);
}

TEST_F(BlessingWindow, AClaimWaitsUntilEveryPrizeFindsRoom) {
    ASSERT_TRUE(open(serviceid::kBlessing));
    fillEverySlot();
    // The function tells which cells to leave free; here none.
    fillBagFreeing([](int, int) { return false; });
    const std::size_t items = player().bagItems.size();
    driver.tap(kClaimButton);
    EXPECT_TRUE(driver.sees("Not enough room in the bag"));
    EXPECT_EQ(player().bagItems.size(), items);
    // The refused claim pays no points either, so prizes and points come together or not at all.
    EXPECT_EQ(character().blessingPoints, 0);

    // The bottom row, freed, holds as many prizes as there are slots.
    fillBagFreeing([](int row, int) { return row == bag::kRows - 1; });
    driver.tap(kClaimButton);
    ASSERT_TRUE(restart());
    // The second filling leaves out one row, so it holds kColumns fewer items than the first. What
    // goes beyond that number is prizes.
    const std::size_t prizes = player().bagItems.size() - (items - bag::kColumns);
    ASSERT_TRUE(isBetween(prizes, 1, 5));
    EXPECT_EQ(character().blessingPoints, (std::array{1, 3, 10, 20, 50})[prizes - 1]);
}

TEST_F(BlessingWindow, ClosingAfterTheStopDoesNotDodgeTheCoolDown) {
    ASSERT_TRUE(open(serviceid::kBlessing));
    // Closes without waiting for the reels to settle. The stop alone must start the cool-down, so
    // the reopened window shows the time left and does not spin.
    stopOnce();
    ASSERT_TRUE(play("tap \"Close\""));
    ASSERT_TRUE(open(serviceid::kBlessing));
    driver.tap(kSpinButton);
    EXPECT_TRUE(driver.sees("Time: 15 minutes"));
    EXPECT_FALSE(driver.sees("Stop"));

    ASSERT_TRUE(play("tap @btguide.png\nwait 0.5\nexpect \"25\""));
    EXPECT_FALSE(isOpen(WindowTag::Blessing));
}

}  // namespace
}  // namespace velor
