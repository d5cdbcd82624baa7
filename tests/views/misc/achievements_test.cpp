/*
 * Checks how achievement rewards are named, claimed and saved. Most tests complete an achievement,
 * open its page, tap the claim button and compare gold, bag and isTaken with their state before.
 * Claims are also tried without room, after a restart and with altered records, where nothing may
 * be paid.
 */
#include "core/ids/achievements.h"

#include "rules/bag_grid.h"
#include "rules/belongings.h"
#include "rules/experience.h"
#include "save/check_values.h"
#include "scene/services/economy.h"
#include "support/world_journey.h"
#include "views/misc/achievements/archi_rewards.h"

namespace velor {
namespace {

constexpr Vec2 kClaimButton{364, 120};

class Achievements : public WorldJourney {
protected:
    // The id must exist, as the result of find is used unchecked.
    ArchiObjectOpen& record(int id) const { return *player().archiOpens.find(id); }

    void completeAndShow(int id) {
        // The achievement is completed before its page is shown, so that the page offers the
        // reward.
        game().checkArchi(id, false, false);
        driver.tap(Vec2{480, 20});
        scene().actionDelegate(Action::ShowAchievement, id);
    }
    /// As edited data files would, which load with check values that hold.
    void setRewards(int id, std::array<int, 10> codes) {
        record(id).values = codes;
        // The check value is worked out from the record, so the new codes must already be in
        // place; the seal is renewed after both.
        record(id).recordCk = getRecordCk(record(id));
        reseal(record(id));
    }
};

TEST(AchievementRewards, CodesNameItemsAndTwoOfThemFollowTheClass) {
    using enum HeroClass;
    // Codes above 80000 name the item 80000 lower, so 90101 means 101, while 80000 itself is left
    // alone. The codes 80100 and 90100 depend on the class instead and fall back to item 1 for a
    // class they do not know. A negative code gives no item.
    const std::tuple<int, HeroClass, int> rows[]{
        {-4, Mage, 0},        {551, Mage, 551},     {80000, Mage, 80000}, {80001, Mage, 1},
        {90000, Mage, 10000}, {90101, Mage, 101},   {90100, Archer, 129}, {90100, Spellblade, 122},
        {80100, Lord, 61},    {80100, Brawler, 96}, {80100, None, 1},     {90100, HeroClass{41}, 1},
    };
    for (const auto& [code, heroClass, itemId] : rows) EXPECT_EQ(rewardItemOf(code, heroClass), itemId) << code;
}

TEST_F(Achievements, OneThatALevelEarnedIsPaidOnceEvenAcrossACrash) {
    ASSERT_TRUE(start(HeroClass::Mage, 4));
    // Tapping the button too early must neither pay nor mark the achievement as taken.
    ASSERT_TRUE(play("tap 480 20\nexpect \"Not completed\"\ntap \"Receive\"\ntap 490 465"));
    EXPECT_FALSE(record(10).isTaken);

    scene().economy().updateDatauExp(expToComplete(4));
    // The expected totals are taken after the level is gained and before the claim, so they hold
    // exactly one payment.
    const int gold = character().gold + record(10).gValue;
    const int books = countInBag(player(), item::kSkillBook) + 2;
    // The second tap on the button must not pay again.
    ASSERT_TRUE(play("wait 6\ntap 480 20\ntap \"Receive\"\ntap \"Receive\"\nexpect \"Claimed\""));
    ASSERT_TRUE(play("tap 232 405\nexpect \"200000\"\ntap 490 465"));
    EXPECT_TRUE(worldAnswers());

    driver.kill();
    ASSERT_TRUE(restart());
    // The claim was saved before the crash, so a further tap after the restart leaves gold and
    // books alone.
    ASSERT_TRUE(play("tap 480 20\nexpect \"Claimed\"\ntap \"Receive\""));
    EXPECT_EQ(character().gold, gold);
    EXPECT_EQ(countInBag(player(), item::kSkillBook), books);
}

TEST_F(Achievements, AClaimWithTooFewFreeCellsChangesNothingAndCanBeMadeAgain) {
    ASSERT_TRUE(start());
    // Books go in until 29 cells are free, one fewer than the claim asks for. The last one is kept
    // so that taking it out gives exactly 30.
    ItemPtr last;
    while (freeBagCells(player()) > 29) last = give(item::kSkillBook);
    const std::size_t items = player().bagItems.size();
    const int gold = character().gold;
    completeAndShow(achievement::kAttendance500);
    driver.tap(kClaimButton);
    EXPECT_TRUE(driver.sees("(30 free cells)"));
    EXPECT_EQ(player().bagItems.size(), items);
    EXPECT_EQ(character().gold, gold);

    takeFromBag(player(), last);
    // The page is still open after the refusal, and the same button now works.
    driver.tap(kClaimButton);
    EXPECT_TRUE(record(achievement::kAttendance500).isTaken);
}

TEST_F(Achievements, AClaimWaitsUntilEachLargeRewardFindsRoomAmongCellsApart) {
    ASSERT_TRUE(start());
    player().bagItems.clear();
    player().bagCells.fill(false);
    // Every even row is freed, and every second cell of the odd ones: 36 cells, and no square of four among them.
    fillBagFreeing([](int row, int column) { return row % 2 == 0 || column % 2 == 0; });
    // More than the 30 cells asked for, so a mere count would let the claim pass. Every two by two
    // square covers a cell in an odd row and odd column, and those are all filled.
    ASSERT_EQ(freeBagCells(player()), 36);
    const std::size_t items = player().bagItems.size();
    const int gold = character().gold;
    completeAndShow(achievement::kAttendance500);
    driver.tap(kClaimButton);
    EXPECT_TRUE(driver.sees("Not enough room in the bag"));
    EXPECT_FALSE(record(achievement::kAttendance500).isTaken);
    // A reward that would have fitted must not be handed over alone.
    EXPECT_EQ(player().bagItems.size(), items);
    EXPECT_EQ(character().gold, gold);

    // The top four rows, now the only free ones, hold eight squares.
    fillBagFreeing([](int row, int) { return row < 4; });
    driver.tap(kClaimButton);
    EXPECT_TRUE(record(achievement::kAttendance500).isTaken);
    // Empty entries have code 0, which names item 0, and none of that may be in the bag.
    for (const int code : record(achievement::kAttendance500).values) {
        EXPECT_EQ(countInBag(player(), rewardItemOf(code, HeroClass::Knight)), code > 0 ? 1 : 0) << code;
    }
}

TEST_F(Achievements, EveryShippedOneIsPaidInFullToANewCharacter) {
    ASSERT_TRUE(start(HeroClass::Archer));
    for (const ArchiObjectOpen& shipped : player().archiOpens) {
        SCOPED_TRACE(shipped.name);
        // The loop walks a copy of the list, because taking an item out changes the list itself.
        for (const ItemPtr& held : ItemList(player().bagItems)) takeFromBag(player(), held);
        completeAndShow(shipped.id);
        driver.tap(kClaimButton);

        std::vector<int> promised;
        for (const int code : shipped.values) {
            // Each item goes in at the front, as the bag lists the rewards in the reverse order of
            // their codes.
            if (code > 0) promised.insert(promised.begin(), rewardItemOf(code, HeroClass::Archer));
        }
        std::vector<int> paid;
        for (const ItemPtr& reward : player().bagItems) {
            paid.push_back(reward->itemId);
            EXPECT_TRUE(game().isSealed(*reward));
            // A feather must come with its roll already made.
            EXPECT_TRUE(reward->itemId != item::kWingFeather || reward->roll1 > 0);
        }
        EXPECT_EQ(paid, promised);
    }
    // All claims have to be found again in the saved game.
    ASSERT_TRUE(restart());
    EXPECT_TRUE(std::ranges::all_of(player().archiOpens, &ArchiObjectOpen::isTaken));
}

TEST_F(Achievements, EditedRewardsAreNotPaid) {
    ASSERT_TRUE(start());
    const int gold = character().gold;
    completeAndShow(10);
    // The record is changed after its completion and not sealed again, so the claim is refused and
    // the achievement is gone from the reopened list.
    ++record(10).gValue;
    driver.tap(kClaimButton);
    ASSERT_TRUE(play("tap 490 465\ntap 480 20"));
    EXPECT_FALSE(driver.sees("Reach level 5"));

    // This record's check values hold, yet a set piece is not accepted as a reward. The character
    // keeps its seal.
    setRewards(11, {item::kSetSword});
    completeAndShow(11);
    driver.tap(kClaimButton);
    EXPECT_EQ(countInBag(player(), item::kSetSword), 0);
    EXPECT_TRUE(game().isCharacterSealed());

    // This code also pays nothing, but claiming it breaks the character's seal, unlike the set
    // piece before.
    setRewards(12, {achievement::kForgedReward});
    completeAndShow(12);
    driver.tap(kClaimButton);
    EXPECT_FALSE(game().isCharacterSealed());
    EXPECT_EQ(character().gold, gold);
    EXPECT_TRUE(std::ranges::none_of(player().archiOpens, &ArchiObjectOpen::isTaken));
}

}  // namespace
}  // namespace velor
