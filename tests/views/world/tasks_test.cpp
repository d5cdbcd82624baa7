/*
 * Exercises two kinds of task, the hand-in of an item with a wanted option and the bounty on a
 * monster: first the odds of their draws, then whole runs through the game's windows. The
 * character's own fields carry a task's state, with challengeStat or bountyMonster doubling as the
 * mark that a reward is due. Some tests set that mark directly to skip the task itself, and reseal
 * the character afterwards.
 */
#include "views/world/tasks.h"

#include <functional>

#include <gmock/gmock.h>

#include "core/ids/items.h"
#include "core/ids/npcs.h"
#include "core/ids/properties.h"
#include "engine/random.h"
#include "rules/bag_grid.h"
#include "rules/belongings.h"
#include "support/inventory_journey.h"
#include "support/scripted_random.h"
#include "world/world.h"

namespace velor {
namespace {

TEST(TaskOdds, AChallengeFollowsFromTheCodeThatWasDrawn) {
    const std::pair<int, OptionLine> highest[]{
        {146, {182, 198}}, {151, {151, 198}}, {152, {152, 18}}, {153, {153, 48}}, {157, {157, 4}},
        {159, {159, 198}}, {160, {160, 28}},  {161, {161, 18}}, {162, {162, 38}}, {163, {147, 197}},
        {164, {165, 38}},  {175, {175, 28}},  {176, {176, 13}}, {177, {179, 3}},  {180, {181, 4}},
    };
    for (const auto& [drawn, challenge] : highest) {
        // The first number chooses among 36 codes from 146 up; the added 0.5 aims at the middle of
        // a code's share, so rounding cannot tip it into the next. For 163 it is 17.5 / 36, and
        // the outcome is option 147. The second number, just under 1, takes the highest value.
        ScriptedRandom random{(static_cast<float>(drawn - 146) + 0.5f) / 36, 0.9999f};
        EXPECT_EQ(drawChallenge(random), challenge) << drawn;
    }
}

TEST(TaskOdds, EveryTenthTaskPaysMore) {
    ScriptedRandom lowest;
    EXPECT_EQ(drawHandInGold(9, lowest), 500);
    EXPECT_EQ(drawHandInGold(10, lowest), 2000);
    EXPECT_EQ(drawHandInGold(100, lowest), 5000);
    EXPECT_EQ(drawHandInExperience(7, 15, lowest), 4000);
    EXPECT_EQ(drawHandInExperience(10, 30, lowest), 100000);
    EXPECT_EQ(drawBountyGold(30, 9, lowest), 2 * 3000);
    EXPECT_EQ(drawBountyGold(81, 10, lowest), 5 * 10000 * 3);
}

class TaskPrizes : public WorldJourney {};

// Room is judged by the list of possible prizes, so a prize that could be drawn without being
// listed might find no place in the bag.
TEST_F(TaskPrizes, EveryDrawIsAmongThoseThatRoomIsAskedFor) {
    ASSERT_TRUE(start());
    const std::vector<int> bounty = bountyPrizes(player());
    SeededRandom random(7);
    for (int draw = 0; draw < 2000; ++draw) {
        EXPECT_THAT(bounty, testing::Contains(drawBountyPrize(player(), random)));
        for (const int stage : {1, 10, 100}) {
            EXPECT_THAT(handInPrizes(stage, player()), testing::Contains(drawHandInPrize(stage, player(), random)))
                << stage;
        }
    }
}

class Tasks : public InventoryJourney {
protected:
    static constexpr Vec2 kOnPanel{133, 270};

    void choose(int service) { scene().openNpc(NpcChoice::Service, service); }
    // Empties the lines first, so that the given one is the only option on the item, and reseals
    // it because it is changed after it was made.
    ItemPtr giveWith(int itemId, int lineNumber, OptionLine line) {
        const ItemPtr item = give(itemId);
        item->lines = {};
        item->line(lineNumber) = line;
        game().reseal(*item);
        return item;
    }
};

TEST_F(Tasks, AHandInTakesOnlyGearWithTheOptionAndPaysOneReward) {
    ASSERT_TRUE(startEmpty());
    choose(serviceid::kHandIn);
    // Opening the service has drawn the challenge, so it can be read only from here on.
    const OptionLine asked{character().challengeStat, character().challengeValue};
    const ItemPtr decree = giveWith(item::kDecree, 7, {prop::kHandInsLeft, 1});
    const ItemPtr lateLine = giveWith(item::kStarterBoots, 7, asked);
    const ItemPtr justEnough = giveWith(item::kStarterBoots, 6, asked);

    dragFromBag(*decree, kOnPanel);
    EXPECT_EQ(decree->itemLocation, Location::Bag);
    dragFromBag(*lateLine, kOnPanel);
    // The panel still holds the first pair, so this one is turned away and has to be dragged again
    // later.
    dragFromBag(*justEnough, kOnPanel);
    EXPECT_TRUE(driver.sees("Only one item at a time"));
    ASSERT_TRUE(play("tap \"Hand in\""));
    EXPECT_EQ(lateLine->itemLocation, Location::Bag);

    dragFromBag(*justEnough, kOnPanel);
    ASSERT_TRUE(play("tap \"Hand in\"\ntap \"Close\""));
    EXPECT_TRUE(worldAnswers());
    ASSERT_TRUE(restart());
    EXPECT_EQ(countInBag(player(), item::kStarterBoots), 1);

    for (const char* reward : {"tap @btdatau1.png", "tap @btdatau2.png", "tap @btdatau3.png"}) {
        const CharObject before = character();
        const std::size_t owned = player().bagItems.size();
        character().challengeStat = task::kRewardDue;
        game().resealCharacter();
        choose(serviceid::kHandIn);
        ASSERT_TRUE(play(reward));
        driver.kill();
        ASSERT_TRUE(restart());
        EXPECT_EQ(character().challengeStage, before.challengeStage + 1);
        // Each comparison adds 0 or 1, so a sum of 1 means that exactly one kind of reward was
        // paid.
        EXPECT_EQ((character().gold > before.gold) + (character().hero.exp != before.hero.exp) +
                      (player().bagItems.size() > owned),
                  1);
        // The decree had one hand-in left; once that is spent its line is blank, not a count of
        // zero.
        EXPECT_EQ(findSealedInBag(player(), item::kDecree)->line(7), OptionLine{});
    }
}

TEST_F(Tasks, ABountyIsDrawnOnceAndPaidWhenTheBagHasRoom) {
    ASSERT_TRUE(startEmpty());
    choose(serviceid::kBounty);
    const Bounty bounty{character().bountyMonster, character().bountyNode};
    ASSERT_TRUE(play("tap \"OK\""));
    choose(serviceid::kBounty);
    EXPECT_EQ(character().bountyNode, bounty.mapId);
    ASSERT_TRUE(play("tap @close.png"));

    character().bountyMonster = task::kRewardDue;
    game().resealCharacter();
    while (freeBagCells(player()) > 19) give(item::kSmallHpPotion);
    choose(serviceid::kBounty);
    // With 19 cells free or fewer the reward stays due; taking one item out is then enough to
    // release it.
    EXPECT_EQ(character().bountyMonster, task::kRewardDue);

    scene().world().removeFromBag(player().bagItems.back());
    const CharObject before = character();
    choose(serviceid::kBounty);
    driver.kill();
    ASSERT_TRUE(restart());
    EXPECT_EQ(character().bountyIndex, 1);
    EXPECT_GE(character().gold, before.gold + 3000);
    EXPECT_GT(character().honour, before.honour);
    EXPECT_EQ(countInBag(player(), item::kExpBooster), 1);
}

TEST_F(Tasks, AnItemPrizeWaitsUntilWhicheverIsDrawnFindsRoomAmongCellsApart) {
    struct Case {
        const char* name;
        int service;
        std::function<void(CharObject&)> makeDue;
        const char* claim;
        std::function<int(const CharObject&)> stagesPaid;
    };
    // The bounty pays as soon as its service is opened, so its claim is an empty script. A hand-in
    // offers a choice, and the third button is the item.
    const Case cases[]{
        {"bounty", serviceid::kBounty, [](CharObject& c) { c.bountyMonster = task::kRewardDue; }, "",
         [](const CharObject& c) { return c.bountyIndex; }},
        {"hand-in", serviceid::kHandIn, [](CharObject& c) { c.challengeStat = task::kRewardDue; }, "tap @btdatau3.png",
         [](const CharObject& c) { return c.challengeStage; }},
    };
    for (const Case& due : cases) {
        SCOPED_TRACE(due.name);
        driver.launch();
        ASSERT_TRUE(startEmpty());
        due.makeDue(character());
        game().resealCharacter();
        // The cells of a chessboard: 24 free, and no two side by side.
        fillBagFreeing([](int row, int column) { return (row + column) % 2 == 0; });
        const std::size_t items = player().bagItems.size();
        const int gold = character().gold;

        const auto claim = [&] {
            choose(due.service);
            return play(due.claim);
        };
        // 24 free cells are more than the 19 that held the bounty back in the test before, so a
        // mere count of cells could pass here. The refusal has to come from how the cells lie, and
        // must leave stage, items and gold as they were.
        ASSERT_TRUE(claim());
        EXPECT_TRUE(driver.sees("Not enough room in the bag"));
        EXPECT_EQ(due.stagesPaid(character()), 0);
        EXPECT_EQ(player().bagItems.size(), items);
        EXPECT_EQ(character().gold, gold);
        ASSERT_TRUE(play("tap @close.png"));

        // The top three rows, freed, hold the largest prize with room to spare.
        fillBagFreeing([](int row, int) { return row < 3; });
        ASSERT_TRUE(claim());
        EXPECT_EQ(due.stagesPaid(character()), 1);
        EXPECT_TRUE(std::ranges::any_of(player().bagItems,
                                        [](const ItemPtr& item) { return item->itemId != item::kSkillBook; }));
    }
}

TEST_F(Tasks, CancellingABountyCostsTenThousandGold) {
    ASSERT_TRUE(start(HeroClass::Knight, 10));
    // Brings the gold to exactly 9999, whatever the start gave; one more then makes up the fee.
    game().earn(WalletKind::Gold, 9999 - character().gold);
    choose(serviceid::kBounty);
    ASSERT_TRUE(play("tap \"Cancel\"\nexpect \"Not enough funds\""));
    game().earn(WalletKind::Gold, 1);
    ASSERT_TRUE(play("tap \"Cancel\""));
    ASSERT_TRUE(restart());
    EXPECT_EQ(character().gold, 0);
    EXPECT_EQ(character().bountyMonster, task::kNotDrawn);
}

}  // namespace
}  // namespace velor
