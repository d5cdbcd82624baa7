/*
 * Calls the Economy service of a running world, and the plain travelFee function, and checks what
 * journeys, rewards, honour, purchases and experience do to the hero, the bag and the map. Tests
 * bring the character into a state, seal it again where they changed it by hand, and read the
 * outcome directly or after a restart, which also shows that it was saved. Scripted draws pin down
 * exact rewards, while a seeded generator covers the spread of them.
 */
#include "scene/services/economy.h"

#include <gmock/gmock.h>

#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "engine/random.h"
#include "rules/bag_grid.h"
#include "rules/belongings.h"
#include "rules/experience.h"
#include "rules/travel_fee.h"
#include "save/check_values.h"
#include "scene/services/reward_package.h"
#include "support/scripted_random.h"
#include "support/world_journey.h"
#include "support/world_maps.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kLevel5Field = 8;
constexpr int kLevel10Field = 9;

class Economics : public WorldJourney {
protected:
    Economy& economy() const { return scene().economy(); }
    // Honour is held in two fields that are expected to agree, so both are set before the
    // character is sealed.
    void setHonour(int honour) const {
        character().honour = honour;
        character().cc20 = honour;
        sealAfresh(character());
    }
};

TEST(TravelFee, RisesAtTheFirstLevelOfEachBand) {
    // The pairs stand on the edges of bands: level 5 still pays 1'000 and level 6 pays 3'000,
    // level 80 pays 5'000 and level 81 pays 15'000.
    const std::pair<int, int> fees[]{{1, 100},      {2, 1'000},    {5, 1'000},    {6, 3'000},    {21, 5'000},
                                     {80, 5'000},   {81, 15'000},  {131, 25'000}, {171, 45'000}, {221, 65'000},
                                     {260, 65'000}, {280, 95'000}, {281, 155'000}};
    for (const auto& [level, fee] : fees) EXPECT_EQ(travelFee(level), fee) << level;
}

TEST_F(Economics, APaidJourneyNeedsItsLevelAndItsFeeButAWaystoneNeither) {
    ASSERT_TRUE(start(HeroClass::Knight, 5, kFirstField));
    ASSERT_TRUE(play("gold 3000"));
    character().savedMapId = 0;
    game().resealCharacter();
    economy().gotoNewMap(kLevel10Field, TeleportMode::Paid);
    EXPECT_EQ(character().savedMapId, mapid::kMainTown);
    EXPECT_TRUE(game().isCharacterSealed());
    economy().gotoNewMap(mapid::kTower, TeleportMode::Waystones);
    ASSERT_TRUE(play("gold 999"));
    // 999 is one short of the fee of 1'000 for level 5. The map check below covers this refusal
    // together with the two before it, for a journey that had gone through would have left the
    // first field.
    economy().gotoNewMap(kLevel5Field, TeleportMode::Paid);
    EXPECT_TRUE(scene().checkMap(kFirstField));
    EXPECT_EQ(character().gold, 999);
    EXPECT_EQ(scene().world().trip.returnMapId, kFirstField);

    ASSERT_TRUE(play("gold 1000"));
    economy().gotoNewMap(kLevel5Field, TeleportMode::Paid);
    EXPECT_TRUE(scene().checkMap(kLevel5Field));
    EXPECT_EQ(character().gold, 0);

    // The hero now has no gold and is still level 5, so neither the fee nor the level can hold
    // back a waystone. The restart shows that the new place was saved.
    economy().gotoNewMap(kLevel10Field, TeleportMode::Waystones);
    ASSERT_TRUE(restart());
    EXPECT_TRUE(scene().checkMap(kLevel10Field));
}

TEST_F(Economics, RewardsScaleWithLevelAndOutcome) {
    ASSERT_TRUE(start());
    struct Case {
        Reward reward;
        int level;
        float goldDraw;
        RewardPackage expected;
    };
    const Case cases[]{
        {Reward::Map30Defeat, 30, 0, {item::kTreasureMap, 3'000, 1}},
        {Reward::Map42Defeat, 31, 0.5f, {item::kTreasureMap, 7'500, 1}},
        {Reward::Map40Victory, 80, 0, {item::kTreasureMap, 14'000, 5}},
        {Reward::Map30Victory, 81, 0.5f, {item::kTreasureMap, 30'000, 5}},
        {static_cast<Reward>(1), 81, 0, {}},
    };
    // Aims a draw at the middle of one item's share of the table, where rounding cannot tip it to
    // a neighbour. In a table of 200 the item at index 10 gets 10.5 / 200 = 0.0525. The
    // subtraction of pointers needs a table that lies in one block.
    const auto drawOf = [this](int itemId) {
        const auto& table = player().itemOpens;
        return (static_cast<float>(table.find(itemId) - &*table.begin()) + 0.5f) / static_cast<float>(table.size());
    };
    for (const Case& c : cases) {
        player().hero().level = c.level;
        ScriptedRandom random{drawOf(item::kReturnScroll), 0.02f, c.goldDraw};
        const RewardPackage got = drawReward(c.reward, player(), random);
        // FieldsAre matches by position and needs one matcher for each field, so a new field in
        // RewardPackage has to be added here.
        EXPECT_THAT(got, testing::FieldsAre(c.expected.itemId, c.expected.gold, c.expected.honour)) << raw(c.reward);
    }

    // Gear of a low level is a prize for a defeat, and too poor for any other reward.
    const std::pair<Reward, int> prizes[]{{Reward::Map30Defeat, item::kStarterSword},
                                          {Reward::Map30Victory, item::kLineStone},
                                          {Reward::Escort, item::kAttackSpeedCharm}};
    for (const auto& [reward, prize] : prizes) {
        ScriptedRandom random{drawOf(item::kStarterSword)};
        EXPECT_EQ(drawReward(reward, player(), random).itemId, prize);
    }
}

TEST_F(Economics, EveryRewardItemIsAmongThoseThatRoomIsAskedFor) {
    ASSERT_TRUE(start(HeroClass::Mage, 30));
    SeededRandom random(11);
    for (const Reward reward : {Reward::Map30Victory, Reward::Map42Defeat, Reward::Escort}) {
        const std::vector<int> listed = rewardItems(reward, player());
        for (int draw = 0; draw < 2000; ++draw) {
            EXPECT_THAT(listed, testing::Contains(drawReward(reward, player(), random).itemId)) << raw(reward);
        }
    }
}

TEST_F(Economics, ARewardIsSavedAtOnce) {
    ASSERT_TRUE(start(HeroClass::Mage, 30));
    const int gold = character().gold;
    const std::size_t items = player().bagItems.size();
    for (int i = 0; i < 3; ++i) scene().actionDelegate(Action::BattleTable, Reward::Map40Defeat);
    driver.kill();
    ASSERT_TRUE(restart());
    EXPECT_EQ(character().honour, 3);
    EXPECT_GE(character().gold, gold + 9'000);
    EXPECT_EQ(player().bagItems.size(), items + 3);
}

TEST_F(Economics, ABattleRewardThatFindsNoRoomFallsAtTheHerosFeet) {
    ASSERT_TRUE(start(HeroClass::Mage, 30));
    fillBagFreeing([](int, int) { return false; });
    const std::size_t items = player().bagItems.size();
    const int gold = character().gold;
    scene().actionDelegate(Action::BattleTable, Reward::Map40Defeat);
    EXPECT_EQ(player().bagItems.size(), items);
    EXPECT_GT(character().gold, gold);
    ASSERT_EQ(scene().world().drops.all().size(), 1u);

    // Starting items lie in the top rows only.
    fillBagFreeing([](int row, int) { return row >= 3; });
    EXPECT_TRUE(scene().world().drops.checkGetItem(scene().world().drops.all().front().spot));
    EXPECT_EQ(player().bagItems.size(), items - 3 * bag::kColumns + 1);
}

TEST_F(Economics, HonourStopsAtItsCapAndAnUntrustedClockButAnInstanceStillScores) {
    ASSERT_TRUE(start(HeroClass::Knight, 100));
    scene().world().goTo(mapid::kTower);
    const WorldObject& node = *scene().world().map.world;
    // Only the grant of 1 counts. The 6 is refused, and so is the 5, which comes while the clock
    // is not trusted.
    economy().grantHonour(1);
    economy().grantHonour(6);
    player().timeTrusted = false;
    economy().grantHonour(5);
    player().timeTrusted = true;
    EXPECT_EQ(character().honour, 1);
    EXPECT_EQ(character().cc20, 1);

    setHonour(999'999);
    // The cap is tested before the sum: 999'999 still takes 5 and ends at 1'000'004, and the
    // second call adds no honour. campaignScore is 5 and not 10, so only one of the two calls
    // counts there.
    economy().addDanhvong(5, false);
    economy().addDanhvong(5, false);
    EXPECT_EQ(character().honour, 1'000'004);
    EXPECT_EQ(node.campaignScore, 5);
    EXPECT_TRUE(isProgressSealed(node));
    EXPECT_TRUE(game().isCharacterSealed());
}

TEST_F(Economics, AGoldenPieceComesInABoxWithFixedLines) {
    ASSERT_TRUE(start());
    // These are copies, as their ids are read again after the restart.
    const ItemObjectOpen sword = *player().itemOpens.find(item::kSetSword);
    const ItemObjectOpen ring = *player().itemOpens.find(item::kSetRingA);
    // marker is the price in honour. The sum is exact, so had the attempt with the full bag cost
    // anything, the two pieces could no longer both be paid.
    setHonour(sword.marker + ring.marker);

    const auto cells = player().bagCells;
    player().bagCells.fill(true);
    economy().buyHoangkim(sword.id);
    player().bagCells = cells;
    economy().buyHoangkim(sword.id);
    economy().buyHoangkim(ring.id);

    driver.kill();
    ASSERT_TRUE(restart());
    EXPECT_EQ(character().honour, 0);
    const ItemList boxes = allInBag(player(), item::kSetBox);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->lineValue(11), sword.id);
    EXPECT_EQ(boxes[0]->line(2), (OptionLine{prop::kUpgradeLuck, 25}));
    EXPECT_EQ(boxes[1]->lineValue(11), ring.id);
    EXPECT_TRUE(game().isSealed(*boxes[0]));

    economy().buyHoangkim(ring.id);
    EXPECT_FALSE(inWorld());
    EXPECT_THAT(driver.takeProblems(), testing::ElementsAre(testing::HasSubstr("kill 16")));
}

TEST_F(Economics, GrantedExperienceRaisesOneLevelAtMost) {
    ASSERT_TRUE(start(HeroClass::Knight, 4));
    economy().updateDatauExp(2'000'001);
    EXPECT_EQ(player().hero().exp, 0);
    // The grant holds enough for two levels. One is raised, and the rest stays as a full bar of
    // level 5 instead of raising a second.
    economy().updateDatauExp(expToComplete(4) + expToComplete(5));
    EXPECT_EQ(player().hero().level, 5);
    EXPECT_EQ(player().hero().exp, expToComplete(5));

    player().hero().level = kMaxHeroLevel;
    player().hero().exp = 0;
    game().resealCharacter();
    economy().updateDatauExp(1000);
    EXPECT_EQ(player().hero().exp, 0);
}

}  // namespace
}  // namespace velor
