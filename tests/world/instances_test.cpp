/*
 * Plays the special maps from entry to exit against a live world and checks how they are won, lost
 * or timed out. Several tests share one helper that repeats a fixed order of actions, first fight,
 * then altar, then portal, and otherwise lets time pass, asking the caller's condition before each
 * action. What it tallies is compared with the numbers a map should give. World and player carry
 * over from map to map within a test, so the order of entering, slaying and ticking matters. Ticks
 * are half seconds, so 3600 of them are 30 minutes.
 */
#include "core/ids/items.h"
#include "core/ids/monsters.h"
#include "core/ids/npcs.h"
#include "core/ids/texts.h"
#include "rules/belongings.h"
#include "support/world_fixture.h"
#include "world/maps/arena_bracket.h"
#include "world/maps/escort.h"
#include "world/maps/map_services.h"

namespace velor {
namespace {

class Instances : public WorldFixture {
protected:
    // Tallies one call of playUntil, not the whole visit: a second call on the same map starts
    // again at one wave and no kills.
    struct Run {
        int waves = 1;   ///< Arrivals on the map.
        int altars = 0;  ///< Activations.
        int kills = 0;
    };

    /// Slays whoever fights, activates each altar and takes each portal onward, until `isOver`.
    template <class Over>
    Run playUntil(Over isOver) {
        Run run;
        const int mapId = map().id();
        // The condition is asked before each action, so if it turns true on an arrival, the new
        // enemies are still untouched. Being moved to another map ends the run as well.
        while (inWorld() && map().id() == mapId && !isOver(run)) {
            EXPECT_TRUE(allStandOnTheMap());
            // Enemies that are not active yet are passed over; with nothing else to do, the loop
            // ticks until they wake.
            const auto fighting = std::ranges::find_if(map().enemies, &MonterObject::isActive);
            if (fighting != map().enemies.end()) {
                slay(**fighting);
                ++run.kills;
            } else if (map().findNpc(npcid::kAltar)) {
                openNpc31(world());
                ++run.altars;
            } else if (portalTo(mapId)) {
                world().goTo(mapId, Arrival::Portal);
                ++run.waves;
            } else {
                // Nothing is left to do and no time remains to wait for, so the loop gives up here
                // instead of ticking forever; the caller's checks then fail on the unfinished map.
                if (world().mapTimer < 1) break;
                tick();
            }
        }
        return run;
    }
};

TEST_F(Instances, EachCanBeWonThroughToItsExit) {
    struct Row {
        int mapId, exit, minutes, waves, altars;
        int kills;  ///< 0 where chance decides.
    };
    using namespace mapid;
    // Waves include the entry itself: the arena's 3 waves are one entry and two portals onward,
    // with 9 kills in total.
    const Row rows[] = {
        {kBossChain, kMainTown, 30, 1, 4, 5},
        {kArena, kMainTown, 30, 3, 0, 9},
        {kFighterWaves, kMainTown, 30, 5, 0, 16},
        {kFortress, kMainTown, 30, 12, 0, 0},
        {kMirror, kMainTown, 15, 1, 1, 9},
        {kDragonTrial, kMainTown, 30, 3, 0, 0},
        {kDuels, kMainTown, 30, 5, 0, 5},
        {kWarlords, kMainTown, 30, 1, 1, 5},
        {kBetrayal, kMainTown, 30, 1, 1, 20},
        {kSiege, kFrontierTown, 30, 5, 0, 36},
        {kGuardianSiege, kFrontierTown, 30, 5, 0, 36},
        {kStatueDefence, kFrontierTown, 15, 1, 8, 60},
        {kCampaignAssault, kMainTown, 15, 1, 1, 7},
    };
    ASSERT_TRUE(start(HeroClass::Knight, 150));
    // The campaign node is chosen before the tour because its count is checked once, after the
    // last row.
    player().campaignNodeId = 7;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "map " << row.mapId);
        enterInstance(world(), row.mapId);
        // The wait in minutes already stands on entry, before anything has been won.
        EXPECT_EQ(node(row.mapId).campaignCount, row.minutes);
        // Stops as soon as the way out exists, without taking it, so the state of the won map can
        // be checked first.
        const Run run = playUntil([&](const Run&) { return portalTo(row.exit) != nullptr; });
        ASSERT_EQ(map().id(), row.mapId);
        ASSERT_TRUE(portalTo(row.exit));
        EXPECT_TRUE(allStandOnTheMap());
        EXPECT_EQ(run.waves, row.waves);
        EXPECT_EQ(run.altars, row.altars);
        // A plain EXPECT_TRUE would not show the number, hence the added text.
        EXPECT_TRUE(row.kills == 0 || run.kills == row.kills) << run.kills << " kills";
        // A few ticks with the exit open show that a won map keeps running before the hero leaves
        // it.
        tick(5);
        world().goTo(row.exit, Arrival::Portal);
        EXPECT_EQ(world().mapTimer, World::kNoTimer);
    }
    // One character plays all the rows, so these are totals for the whole tour; changing the rows
    // can change them.
    EXPECT_EQ(player().fix39, 5);
    EXPECT_EQ(node(7).campaignCount, 1);
    EXPECT_EQ(countInBag(player(), item::kSocketMould), 1);
    EXPECT_TRUE(restart());
}

TEST_F(Instances, RealFightsLeaveEveryActorFiledAndTheCharacterSound) {
    ASSERT_TRUE(start(HeroClass::Summoner, 120));
    ASSERT_TRUE(play("auto on"));
    joinFaction(mapid::kLastFaction);
    for (const WorldObject& place : player().worldObjects) {
        if (!maptype::isInstance(place.nodeType) || mapid::isClassHome(place.id)) continue;
        SCOPED_TRACE(place.name);
        enterInstance(world(), place.id);
        // The result is ignored on purpose: the fight is looked at either after the limit or
        // wherever the hero has landed, and the checks below must hold on both maps.
        driver.waitUntil([&] { return !inWorld() || map().id() != place.id; }, 40);
        ASSERT_TRUE(inWorld());
        // Starts at 1 for the hero, who is in the index but in neither side's list.
        std::size_t active = 1;
        for (const Side side : {Side::Enemy, Side::Ally}) {
            for (MonterObject* actor : map().listOf(side)) {
                EXPECT_TRUE(actor->side == side && actor->hp > 0);
                // Sleeping actors stay in their side's list but cannot be found by uid; they enter
                // the index once active.
                EXPECT_EQ(map().findActor(actor->uid), actor->isActive() ? actor : nullptr);
                active += actor->isActive();
            }
        }
        EXPECT_EQ(map().actorIndex.size(), active);
        EXPECT_TRUE(allStandOnTheMap());
    }
    EXPECT_TRUE(restart());
}

TEST_F(Instances, TheTowerKeepsItsFloorAndGrowsCrowded) {
    ASSERT_TRUE(start(HeroClass::Knight, 100));
    enterInstance(world(), mapid::kTower);
    // Eleven waves are ten floors cleared. The run stops on arrival, so the enemies counted next
    // are those of the new floor at full number.
    EXPECT_EQ(playUntil([](const Run& run) { return run.waves == 11; }).kills, 60);
    EXPECT_EQ(map().enemies.size(), 5u);

    // A new tally starts at 1, so this climbs just one more floor before the restart.
    playUntil([](const Run& run) { return run.waves == 2; });
    driver.kill();
    ASSERT_TRUE(restart());
    enterInstance(world(), mapid::kTower);
    EXPECT_EQ(map().enemies.size(), 6u);
    EXPECT_EQ(map().enemies.front()->level, 38);
}

TEST_F(Instances, TheAntechamberOpensTheHuntAndTimeEndsIt) {
    ASSERT_TRUE(start(HeroClass::Knight, 70));
    enterInstance(world(), mapid::kAntechamber);
    EXPECT_TRUE(std::ranges::none_of(map().enemies, &MonterObject::isActive));
    // The condition never holds, so the run ends when the fifth kill has led to the move to
    // another map.
    EXPECT_EQ(playUntil([](const Run&) { return false; }).kills, 5);
    ASSERT_EQ(map().id(), mapid::kHuntingGround);
    // The hunt lasts 3600 ticks: after 3599 the hero is still there, and the next one sends him to
    // town.
    tick(3599);
    EXPECT_EQ(map().id(), mapid::kHuntingGround);
    tick();
    EXPECT_EQ(map().id(), mapid::kForestTown);
}

TEST_F(Instances, DyingInTheArenaAfterTheFirstStageIsADefeat) {
    ASSERT_TRUE(start(HeroClass::Knight, 70));
    enterInstance(world(), mapid::kArena);
    // Reaching wave 2 means the first stage is won, with its three kills, and the second has not
    // been fought.
    playUntil([](const Run& run) { return run.waves == 2; });
    killHero();
    // Built after the death, so it reads the stage and opponents as the defeat left them.
    const ArenaBracket bracket(player().mapValues);
    EXPECT_NE(map().id(), mapid::kArena);
    EXPECT_EQ(player().mapKillCount, 3);
    EXPECT_EQ(bracket.stageOf(0), 2);
    EXPECT_NE(bracket.opponentAt(3), 0);
}

TEST_F(Instances, InTheClanWarFightersReturnAndTowersChangeSides) {
    ASSERT_TRUE(start(HeroClass::Knight, 70));
    enterInstance(world(), mapid::kClanWar);
    MonterObject& hero = *map().heroActor;
    MonterObject& fighter = *map().enemies.front();
    fighter.score = 200;
    // A slain fighter is healed and moved to his corner instead of being removed, which is why the
    // reference stays usable.
    slay(fighter);
    EXPECT_EQ(fighter.hp, fighter.maxHp);
    EXPECT_EQ(fighter.position(), map().size() - 250.0f);
    EXPECT_EQ(hero.score, 35);

    MonterObject& tower = *findKind(map().enemies, monsterid::kTower);
    slay(tower);
    // The same object moves to the other side's list and stays in the index; no new tower is made.
    EXPECT_EQ(findKind(map().allies, monsterid::kTower), &tower);
    EXPECT_EQ(map().findActor(tower.uid), &tower);
    // The tower adds 500 to the earlier 35, while the kills stand at 1 after two falls.
    EXPECT_EQ(hero.score, 535);
    EXPECT_EQ(hero.kills, 1);
    // Now an ally, the tower falls again and goes back to the enemies, which brings their towers
    // to 3.
    slay(tower);
    EXPECT_EQ(countKind(map().enemies, monsterid::kTower), 3);

    slay(*findKind(map().enemies, monsterid::kCaptain));
    EXPECT_EQ(countKind(map().enemies, monsterid::kCaptain), 2);
    EXPECT_EQ(countInBag(player(), item::kScoreToken), 1);

    killHero();
    EXPECT_EQ(hero.position(), Vec2(250, 250));
    EXPECT_EQ(hero.deaths, 1);
    // 1800 ticks are 15 minutes, after which the war closes and the hero is sent to town.
    tick(1800);
    EXPECT_EQ(map().id(), mapid::kForestTown);
}

TEST_F(Instances, OnTheBattlefieldAFallenTowerStaysDown) {
    ASSERT_TRUE(start(HeroClass::Knight, 70));
    enterInstance(world(), mapid::kBattlefield);
    for (const Side side : {Side::Enemy, Side::Ally}) {
        slay(*findKind(map().listOf(side), monsterid::kTower));
        // The tower leaves its own list without joining the other: the allies still number 13
        // after the enemy tower fell first.
        EXPECT_EQ(map().listOf(side).size(), side == Side::Enemy ? 14u : 13u);
        EXPECT_TRUE(driver.sees(game().getText(side == Side::Enemy ? Text::ClanB : Text::ClanA)));
    }
    EXPECT_EQ(map().id(), mapid::kBattlefield);
}

TEST_F(Instances, TheAltarsOpenTheLairsWhereTheDragonKeepsItsHours) {
    ASSERT_TRUE(start(HeroClass::Knight, 300));
    // Moves the clock from nine to ten, an hour at which the dragon appears; at nine the lairs
    // would be without it.
    driver.clock().advance(3600);
    for (const auto& [from, lair] :
         {std::pair{mapid::kAssassinPass, mapid::kFirstLair}, std::pair{mapid::kSoulTown, mapid::kSecondLair}}) {
        world().goTo(from);
        openNpc31(world());
        ASSERT_TRUE(portalTo(lair));
        tapObject(*portalTo(lair));
        ASSERT_EQ(map().id(), lair);
        // The dragon is placed by the minute's checks, so arriving is not enough.
        tickMinute();
        EXPECT_EQ(countKind(map().enemies, monsterid::kWorldDragon), 1);
        EXPECT_FALSE(map().portals.empty());
    }
}

TEST_F(Instances, TheFactionBattleEndsWithATowerAndAWinLeadsToTheDragonsChest) {
    ASSERT_TRUE(start(HeroClass::Knight, 120));
    joinFaction(mapid::kLastFaction);
    enterInstance(world(), mapid::kFactionBattle);
    slay(*map().allies.front());
    slay(*map().enemies.front());
    // Half a minute is enough for the fallen on both sides to be made up again, before a tower
    // decides the battle.
    tick(30);
    EXPECT_EQ(map().allies.size(), 5u);
    EXPECT_EQ(map().enemies.size(), 6u);

    slay(*findKind(map().enemies, monsterid::kTower));
    ASSERT_EQ(map().id(), mapid::kLastFaction);
    EXPECT_TRUE(isBetween(character().thelucCount, 25, 34));
    EXPECT_EQ(player().fix54, 5);
    EXPECT_TRUE(map().allies.empty());
    slay(*findKind(map().enemies, monsterid::kFactionDragon));
    EXPECT_TRUE(map().findNpc(npcid::kMapChest));

    enterInstance(world(), mapid::kFactionBattle);
    // Felling the hero's own tower loses the battle: fix54 stays at the 5 from the win, and no
    // allies' victory is needed to leave the field.
    slay(*findKind(map().allies, monsterid::kTower));
    EXPECT_LT(character().thelucCount, 10);
    EXPECT_EQ(player().fix54, 5);
    EXPECT_TRUE(map().enemies.empty());
    EXPECT_TRUE(game().isCharacterSealed());
}

TEST_F(Instances, AnotherFactionsGuardsWakeOneAfterAnother) {
    ASSERT_TRUE(start(HeroClass::Knight, 120));
    joinFaction(mapid::kLastFaction);
    world().goTo(mapid::kFirstFaction);
    const auto awake = [&] { return std::ranges::count_if(map().enemies, &MonterObject::isActive); };
    EXPECT_EQ(awake(), 1);
    tick(30);
    EXPECT_TRUE(isBetween(awake(), 2, 9));
    tick(9 * 30);
    // By now 300 ticks have passed in total, and the index holds the ten guards and the hero.
    EXPECT_EQ(awake(), 10);
    EXPECT_EQ(map().actorIndex.size(), 11u);
}

TEST_F(Instances, TheTravellerWalksHisWholeRouteInTime) {
    ASSERT_TRUE(start(HeroClass::Knight, 300));
    world().goTo(mapid::kEscort);
    startEscort(world());
    int bandits = 0;
    // Clears the road at each poll as well as answering, so no bandit can hold up the traveller.
    // It relies on slay taking the enemy out of the list.
    const auto hasArrived = [&] {
        for (; !map().enemies.empty(); ++bandits) slay(*map().enemies.front());
        return map().findNpc(npcid::kTraveller) != nullptr;
    };
    ASSERT_TRUE(driver.waitUntil(hasArrived, 450)) << "stuck before waypoint " << player().mapKillCount;
    EXPECT_TRUE(isEscortComplete(player()));
    // That makes 54 + 6 + 3 = 63 bandits over the route.
    EXPECT_EQ(bandits, 18 * 3 + 3 * 2 + 3);
    EXPECT_TRUE(map().allies.empty());
}

TEST_F(Instances, TheAssassinsKeysOpenTheVaultsChests) {
    ASSERT_TRUE(start(HeroClass::Knight, 130, mapid::kAssassinPass));
    // The stranger turns into the assassin, so he must be gone as an NPC.
    slay(*openMonterNPC(world(), npcid::kStranger, monsterid::kAssassin, 120, false));
    EXPECT_FALSE(map().findNpc(npcid::kStranger));
    ASSERT_EQ(world().drops.all().size(), 3u);
    ASSERT_TRUE(world().drops.checkGetItem(world().drops.all().front().sprite->position()));
    ASSERT_TRUE(portalTo(mapid::kVault));
    EXPECT_TRUE(allStandOnTheMap());

    world().goTo(mapid::kVault, Arrival::Portal);
    const std::size_t npcs = map().npcs.size();
    // The first try spends the one key and removes a chest. The second finds another chest but no
    // key, so the count stays at one less.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(map().checkOpen(map().findNpc(npcid::kMapChest)->position()));
        openMapChest(world(), mapid::kVault);
        EXPECT_EQ(map().npcs.size(), npcs - 1);
        EXPECT_EQ(countInBag(player(), item::kChestKey), 0);
    }
    EXPECT_TRUE(!world().drops.all().empty() || !map().enemies.empty());
}

}  // namespace
}  // namespace velor
