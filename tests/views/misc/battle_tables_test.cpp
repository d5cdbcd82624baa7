/*
 * Checks the table shown during and after a battle: its ranking, who wins and what a claim pays.
 * Each test enters an instance, arranges scores or kills, and ends the battle by the clock, by
 * clearing the arena or by the hero's fall. The helper claim then takes the reward and compares
 * the character with its state before, after a crash and restart.
 */
#include "core/ids/items.h"
#include "core/ids/monsters.h"
#include "engine/strings.h"
#include "scene/windows/misc_windows.h"
#include "support/world_fixture.h"
#include "views/misc/battle/standings.h"
#include "world/maps/map_services.h"

namespace velor {
namespace {

constexpr std::string_view kVictory = "@gochienthang0.png";
constexpr std::string_view kDefeat = "@gothatbai0.png";

class BattleTables : public WorldFixture {
protected:
    void SetUp() override { ASSERT_TRUE(start(HeroClass::Knight, 70)); }

    void runOutTheClock() {
        // The timer is left almost empty and then ticked past its end, which finishes the battle
        // in the normal way.
        world().mapTimer = 1;
        tick(2);
    }
    void winArenaStage() {
        tick(30);
        // Walks a copy of the list, so that a kill may change the map's own list.
        for (MonterObject* enemy : ActorList(map().enemies)) slay(*enemy);
    }

    /// A victory pays twice the gold of a defeat, which at this level is 7000 to 13999.
    void claim(bool won) {
        EXPECT_TRUE(driver.sees(won ? kVictory : kDefeat));
        const int gold = character().gold;
        const int honour = character().honour;
        const std::size_t items = player().bagItems.size();
        ASSERT_TRUE(play("tap \"Claim\""));
        EXPECT_FALSE(isOpen(WindowTag::BattleTable));
        EXPECT_TRUE(worldAnswers());

        // Killing the game right after the claim shows that the reward was already saved.
        driver.kill();
        ASSERT_TRUE(restart());
        // The division tells the two payments apart: a defeat's 7000 to 13999 gives 0, and a
        // victory's 14000 to 27998 gives 1.
        EXPECT_EQ((character().gold - gold) / 14'000, won ? 1 : 0);
        EXPECT_GE(character().gold - gold, 7'000);
        EXPECT_GT(character().honour, honour);
        EXPECT_EQ(player().bagItems.size(), items + 1);
    }
};

TEST_F(BattleTables, ARunningBattleShowsItsScoresAndOffersNothing) {
    enterInstance(world(), mapid::kBattlefield);
    // The order is 700 for clan B, then the hero's 500 and the ally's 400 for clan A, whose total
    // is 900. The tower's 5000 counts in neither the ranking nor the total.
    map().enemies.front()->score = 700;
    map().allies.front()->score = 400;
    map().heroActor->score = 500;
    findKind(map().allies, monsterid::kTower)->score = 5000;
    // The timer runs in half seconds: 245 is 122 whole seconds, shown as 02:02.
    world().mapTimer = 245;
    ASSERT_TRUE(play("tap @bttkrank.png"));
    for (const char* shown : {"1.Clan B", "2.Clan A", "3.Clan A", "900", "Points: 500", "Time: 02:02"}) {
        EXPECT_TRUE(driver.sees(shown)) << shown;
    }
    EXPECT_EQ(standingsOf(map()).fighters.size(), 28u);
    EXPECT_FALSE(driver.sees("Claim"));
    ASSERT_TRUE(play("tap \"Close\""));
    EXPECT_TRUE(worldAnswers());
}

TEST_F(BattleTables, TheHigherScoreWinsTheBattlefieldAndATieLosesIt) {
    enterInstance(world(), mapid::kBattlefield);
    slay(*map().enemies.front());
    // The table is already open when the time runs out, and it must turn into the result.
    ASSERT_TRUE(play("tap @bttkrank.png"));
    runOutTheClock();
    ASSERT_TRUE(play("tap 320 20"));  // The hero window would close the table.
    claim(true);

    enterInstance(world(), mapid::kBattlefield);
    // Nobody has scored, so the battle ends in a tie.
    runOutTheClock();
    claim(false);
}

TEST_F(BattleTables, TwoTowersWinTheClanWarWhateverTheScores) {
    for (const int towers : {1, 2}) {
        enterInstance(world(), mapid::kClanWar);
        // The tower is looked up afresh each time, so the second kill needs the first tower to
        // have left the list.
        for (int i = 0; i < towers; ++i) slay(*findKind(map().enemies, monsterid::kTower));
        // The enemy gets a huge score to show that the towers alone decide.
        if (towers == 2) map().enemies.front()->score = 9999;
        runOutTheClock();
        EXPECT_TRUE(driver.sees(formatText("Bang A (%d War Tower)", towers)));
        // The two counts always add up to 3 here: 1 to 2 after one kill, and 2 to 1 after two.
        EXPECT_TRUE(driver.sees(formatText("Bang B (%d War Tower)", 3 - towers)));
        claim(towers == 2);
    }
}

TEST_F(BattleTables, TheArenaPaysItsWinner) {
    enterInstance(world(), mapid::kArena);
    // The first two of three stages lead on through the portal without a table; only the last one
    // ends the battle.
    for (int stage = 1; stage < 3; ++stage) {
        winArenaStage();
        world().goTo(mapid::kArena, Arrival::Portal);
        EXPECT_FALSE(isOpen(WindowTag::BattleTable));
    }
    ASSERT_TRUE(play("tap @bttkrank.png\nexpect \"Close\""));
    winArenaStage();
    claim(true);
}

TEST_F(BattleTables, FallingInTheArenasSecondStagePaysForADefeat) {
    enterInstance(world(), mapid::kArena);
    winArenaStage();
    world().goTo(mapid::kArena, Arrival::Portal);
    killHero();
    claim(false);
}

TEST_F(BattleTables, WithoutABattleOrABracketThereIsOnlyTheWayOut) {
    for (const int mapId : {mapid::kMainTown, mapid::kArena}) {
        // Going to the arena directly skips the usual entry, so no bracket is set up.
        world().goTo(mapId);
        player().mapValues.resize(5);
        // The table is opened by its callback, as there is no finished battle to open it.
        menuTkRankCallback(scene(), true);
        EXPECT_FALSE(driver.sees("Claim"));
        ASSERT_TRUE(play("tap \"Close\""));
        EXPECT_TRUE(worldAnswers());
    }
}

}  // namespace
}  // namespace velor
