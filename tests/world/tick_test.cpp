/*
 * Checks what the world does as time passes: the half-second ticks, the checks made once a minute,
 * and the guards against a clock that disagrees with them. A simulated clock is moved apart from
 * the ticks to create stalls, absences and days gone by. Most expectations are pairs around a
 * limit, one just before it and one at or after it, so the tick counts are part of what is tested.
 * Items, quests and nodes changed directly by a test are resealed before play goes on.
 */
#include <gmock/gmock.h>

#include "core/definitions/static_checks.h"
#include "core/ids/items.h"
#include "core/ids/monsters.h"
#include "core/ids/npcs.h"
#include "core/ids/properties.h"
#include "core/widgets/list_app.h"
#include "drive/setup.h"
#include "engine/nodes/label.h"
#include "engine/stage.h"
#include "rules/belongings.h"
#include "rules/quest_gate.h"
#include "rules/stats/pet_stats.h"
#include "save/date_window.h"
#include "scene/hud/control_chat_play.h"
#include "support/world_fixture.h"
#include "support/world_maps.h"
#include "world/combat/consumables.h"
#include "world/combat/status.h"
#include "world/maps/map_services.h"

namespace velor {
namespace {

class Ticks : public WorldFixture {
protected:
    HeroBars& bars() const { return world().host.bars(); }

    /// Moves the clock forward within the day on which the game was launched.
    void setTime(int hour, int minute) {
        // The default start is nine o'clock, so 10:30 adds 3600 + 1800 seconds.
        driver.clock().set(SimulatedClock::kDefaultStart + (hour - 9) * 3600 + minute * 60);
    }

    /// Turns the clock back between a check of the speed and the minute's checks.
    void turnClockBack(int seconds) {
        tickMinute();
        tick(100);
        // The extra 11 seconds cover the 21 ticks that follow, which take 10.5 seconds. For 30,
        // the clock is set 41 seconds back and is still 30.5 behind after them.
        driver.clock().set(character().lastSeenTime - seconds - 11);
        tick(21);
    }

    /// Whether the chat tells of the monster in the next minute.
    bool minuteTellsOf(int kind) {
        // A copy of the rows, taken before the minute runs, so an older message with the same name
        // is not mistaken for a new one.
        const auto before = scene().chat().list().rows();
        tickMinute();
        const std::string& name = world().monsterName(kind);
        return std::ranges::any_of(scene().chat().list().rows(), [&](const auto& row) {
            return std::ranges::find(before, row) == before.end() &&
                   std::ranges::any_of(row->children(), [&](const auto& label) {
                       // The cast relies on the children of a chat row being labels.
                       return static_cast<const Label&>(*label).text().find(name) != std::string::npos;
                   });
        });
    }

    void wear(const ItemPtr& item) {
        world().removeFromBag(item);
        item->itemLocation = Location::WornByHero;
        // The seal is renewed after the location has changed; changes made to the item before
        // wear() are covered by it too.
        game().reseal(*item);
        player().wornItems.push_back(item);
        scene().updateHeroUpc(true);
        scene().updatePetUpc();
    }
};

TEST_F(Ticks, ThatOutrunTheClockEndTheStayButAStallDoesNot) {
    ASSERT_TRUE(start());
    tick(40);
    // The clock jumps far ahead of the ticks, as after a stall, and the hero must still be in the
    // world 300 ticks later.
    driver.clock().advance(5000);
    tick(300);
    ASSERT_TRUE(inWorld());
    // Calls the update directly, so ticks pile up faster than the clock allows. The loop stops
    // once the hero is thrown out, and 62 calls must be enough for that.
    for (int i = 0; i < 62 && inWorld(); ++i) world().updateSecond();
    EXPECT_FALSE(inWorld());
    EXPECT_THAT(driver.takeProblems(), testing::ElementsAre(testing::HasSubstr("kill 20")));
}

TEST_F(Ticks, StandStillInTheBackgroundAndPassTheirChecksAfterwards) {
    ASSERT_TRUE(start(HeroClass::Knight, 70));
    enterInstance(world(), mapid::kEscort);
    // From a moment to three days: the length of the absence must make no difference to the timer
    // or to the checks on the clock.
    for (const int secondsAway : {1, 40, 3 * 24 * 3600}) {
        const int timer = world().mapTimer;
        driver.stage().pause();
        // These two seconds pass while paused and must not count.
        driver.wait(2);
        driver.clock().advance(secondsAway);
        driver.stage().resume();
        driver.wait(61);
        ASSERT_TRUE(inWorld());
        // The 61 seconds after resuming are 122 ticks; the margin of 1 allows for where the pause
        // fell within a tick.
        EXPECT_NEAR(timer - world().mapTimer, 122, 1);
    }
    EXPECT_TRUE(restart());
}

TEST_F(Ticks, RunningTiresOnlyOutsideTownsAndResumesByItself) {
    ASSERT_TRUE(start());
    const int full = bars().stamina().max;
    map().heroActor->moving = true;
    tick(3);
    EXPECT_EQ(bars().stamina().value, full);

    world().goTo(kFirstField);
    map().heroActor->moving = true;
    // Running costs 7 a tick, rounded up here to the tick that empties the bar: with 100 it takes
    // 106 / 7 = 15 ticks.
    tick((full + 6) / 7);
    EXPECT_FALSE(map().running);
    // Stamina returns by one a tick, and running resumes only when the bar is full: one tick short
    // of that the hero still walks.
    tick(full - 1);
    EXPECT_FALSE(map().running);
    tick();
    EXPECT_TRUE(map().running);
}

TEST_F(Ticks, APotionGivesNineMoreDosesAndABoosterEndsWithItsBonus) {
    ASSERT_TRUE(start(HeroClass::Knight, 100));
    player().hpRegenTick = 0;
    // Leaves exactly 1 hp, whatever the maximum is, so the healing can be counted.
    changeVital(world(), Vital::Hp, 1 - bars().hp().value);
    addHotro(world(), item::kSmallHpPotion, 3, 10);
    tick(12);
    // Nine doses of 3 on top of 1 hp. Of the 10 passed in, the ticks pay out nine, and the entry
    // is gone afterwards.
    EXPECT_EQ(bars().hp().value, 28);
    EXPECT_TRUE(player().itemHotros.empty());

    addHotro(world(), item::kExpBooster, 100, 3);
    // Unlike the potion's doses, the booster's 3 are seconds: the bonus still stands after 4 ticks
    // and has ended after 6.
    tick(4);
    EXPECT_GT(character().hero.stat248, 0);
    tick(2);
    EXPECT_EQ(character().hero.stat248, 0);
}

TEST_F(Ticks, ATimedPassiveComesBackAfterItsCooldownOnceItHasAPoint) {
    constexpr int kQuickening = 386;  // Attack speed 10 + 2 a level, for 15 seconds in every 40.
    ASSERT_TRUE(start(HeroClass::Brawler, 60));
    const int speed = character().hero.stat49;
    const auto isRunning = [&] {
        return std::ranges::count(player().skillHotros, kQuickening, &HotroObject::skillId) == 1;
    };
    tick(4);
    EXPECT_FALSE(isRunning()) << "locked";
    // Unlocks the skill without a point, which must not start it.
    learn(kQuickening, 0);
    tick(4);
    EXPECT_FALSE(isRunning()) << "no point yet";

    learn(kQuickening, 5);
    tick(2);
    ASSERT_TRUE(isRunning());
    // At level 5 the bonus is 10 + 2 * 5 = 20.
    EXPECT_EQ(character().hero.stat49, speed + 20);
    EXPECT_NE(map().heroActor->child(MonterObject::auraTag(kQuickening)), nullptr);
    tick(2 * 15);
    EXPECT_FALSE(isRunning());
    EXPECT_EQ(character().hero.stat49, speed);
    EXPECT_EQ(map().heroActor->child(MonterObject::auraTag(kQuickening)), nullptr);
    // The cooldown is 40 - 15 = 25 seconds, so after 24 it is still resting and two seconds later
    // it runs again.
    tick(2 * 24);
    EXPECT_FALSE(isRunning());
    tick(2 * 2);
    EXPECT_TRUE(isRunning());
}

TEST_F(Ticks, PoisonKillsEveryVictimInOneTickAndSendsAFallenHeroHome) {
    ASSERT_TRUE(start(HeroClass::Knight, 10, kSecondField));
    tick(12);
    ASSERT_EQ(map().enemies.size(), 3u);
    const auto poison = [](MonterObject& actor) {
        inflictStatus(actor, Element::Poison, 100);
        // Set after the status is inflicted, so this damage is the one that counts; it kills at
        // the first tick.
        actor.statusDot = 1'000'000;
    };
    for (MonterObject* enemy : map().enemies) poison(*enemy);
    // All three die within the same tick, so actors leave the list while the world is working
    // through it.
    tick();
    EXPECT_TRUE(map().enemies.empty());
    EXPECT_GT(character().hero.exp, 0);

    poison(*map().heroActor);
    tick();
    EXPECT_TRUE(maptype::isTown(map().nodeType()));
    EXPECT_EQ(bars().hp().value, bars().hp().max);
}

TEST_F(Ticks, ACurseWearsOff) {
    ASSERT_TRUE(start());
    MonterObject& wolf = *map().addMonter({monsterid::kWolf, 10, map().centre()});
    const int defence = wolf.defencePct;
    SkillObjectOpen& curse = *player().skillOpens.find(skill::kSleep);
    curse.effects = {{{prop::kAllResists, 10, 1}}};
    // The curse is entered by hand at level 5 and with its time nearly over; the defence itself is
    // not lowered.
    wolf.debuffs[2] = {curse.id, 5, 2};
    wolf.addBuff2(curse.id);
    tick(2);
    // Wearing off gives back 10 + 1 * 5 = 15. As nothing was taken before, the gain shows on top
    // of the original value.
    EXPECT_EQ(wolf.defencePct, defence + 15);
    EXPECT_EQ(wolf.debuffs[2].skillId, 0);
    EXPECT_FALSE(wolf.child(MonterObject::auraTag(curse.id)));
}

TEST_F(Ticks, AQuestsBossComesOnceAndItsGiverShowsAMarkOnlyWhenThereIsNews) {
    ASSERT_TRUE(start(HeroClass::Knight, 5));
    QuestObjectOpen& quest = *player().questOpens.find(2);
    EXPECT_EQ(pendingQuestOf(player(), quest.npcId)->id, 1);
    // Finishes the other quests in reach, so that a mark could come only from this one, which is
    // in the middle of its hunt.
    for (QuestObjectOpen& reachable : questsInReach(player())) {
        reachable.step = reachable.id == quest.id ? quest_step::kHuntingBoss : quest_step::kCompleted;
        reseal(reachable);
    }
    EXPECT_FALSE(pendingQuestOf(player(), quest.npcId));

    world().goTo(quest.mapId);
    // The field's own monsters are cleared each second, so they cannot fill the map and keep the
    // boss away.
    for (int seconds = 0; seconds < 200; ++seconds) {
        while (MonterObject* other = findKind(map().enemies, map().world->monsterSet)) map().removeActor(*other);
        tick(2);
        // The check follows the ticks, so index 58 means 59 seconds have passed: the boss may come
        // after a full minute at the earliest.
        ASSERT_TRUE(seconds >= 59 || !findKind(map().enemies, quest.bossId));
    }
    EXPECT_EQ(countKind(map().enemies, quest.bossId), 1);
}

TEST_F(Ticks, AQuestsMonstersComeOneByOneUpToThree) {
    ASSERT_TRUE(start(HeroClass::Knight, 5));
    QuestObjectOpen& quest = *player().questOpens.find(2);
    quest.step = quest_step::kHunting;
    // A kind that can be told from the field's own monsters, which the loop below keeps removing.
    quest.monsterId = monsterid::kSkeleton;
    reseal(quest);

    world().goTo(quest.mapId);
    for (int seconds = 1; seconds <= 200; ++seconds) {
        while (MonterObject* other = findKind(map().enemies, map().world->monsterSet)) map().removeActor(*other);
        tick(2);
        // Integer division gives one more monster per 20 seconds: none up to 19, one up to 39.
        // After 60 seconds the limit of three holds, although the division goes on to 10.
        ASSERT_LE(countKind(map().enemies, quest.monsterId), seconds / 20);
    }
    EXPECT_EQ(countKind(map().enemies, quest.monsterId), 3);
}

TEST_F(Ticks, TheRareBossHauntsTwoFieldsAndRestsAfterItsFall) {
    constexpr int kLevel15Field = 10;
    ASSERT_TRUE(start(HeroClass::Knight, 55));
    const auto banditsAfter = [&](int seconds) {
        tick(2 * seconds);
        return countKind(map().enemies, monsterid::kBandit);
    };
    world().goTo(kSecondField);
    EXPECT_EQ(banditsAfter(4), 0);
    world().goTo(kLevel15Field);
    ASSERT_EQ(banditsAfter(4), 1);

    slay(*findKind(map().enemies, monsterid::kBandit));
    EXPECT_EQ(banditsAfter(4), 0);
    // The rest is measured by the clock, not in ticks, so 900 seconds can be skipped at once.
    driver.clock().advance(900);
    EXPECT_EQ(banditsAfter(6), 1);
    EXPECT_TRUE(restart());
}

TEST_F(Ticks, TheWorldBossKeepsItsHoursAndWaitsAfterItsFall) {
    ASSERT_TRUE(start(HeroClass::Knight, 100, kDragonField));
    const auto dragonsAt = [&](int hour, int minute) {
        setTime(hour, minute);
        tickMinute();
        return countKind(map().enemies, monsterid::kWorldDragon);
    };
    EXPECT_EQ(dragonsAt(9, 30), 0);
    // The dragon is there from ten and is taken away at eleven, without having been slain.
    EXPECT_EQ(dragonsAt(10, 0), 1);
    EXPECT_EQ(dragonsAt(10, 30), 1);
    EXPECT_EQ(dragonsAt(11, 0), 0);

    ASSERT_EQ(dragonsAt(14, 0), 1);
    slay(*findKind(map().enemies, monsterid::kWorldDragon));
    // Entering the field anew must not bring the dragon back before its wait is over.
    world().goTo(kDragonField);
    EXPECT_EQ(dragonsAt(14, 20), 0);
    // The wait after a fall just past two o'clock ends somewhere between twenty and forty minutes.
    EXPECT_EQ(dragonsAt(14, 40), 1);
}

TEST_F(Ticks, TheRabbitComesInOddMinutes) {
    ASSERT_TRUE(start(HeroClass::Knight, 40, kFirstField));
    // Each tickMinute moves on by one before the check, so the first minute seen is 14, which is
    // even, and the second is 15.
    setTime(20, 13);
    EXPECT_FALSE(minuteTellsOf(monsterid::kRabbit));
    EXPECT_EQ(countKind(map().enemies, monsterid::kRabbit), 0);
    EXPECT_TRUE(minuteTellsOf(monsterid::kRabbit));
    ASSERT_EQ(countKind(map().enemies, monsterid::kRabbit), 1);
    EXPECT_EQ(findKind(map().enemies, monsterid::kRabbit)->level, 21);

    // One at a time: the next comes in the first odd minute after it has fallen. The chat tells of every odd minute.
    EXPECT_FALSE(minuteTellsOf(monsterid::kRabbit));
    EXPECT_TRUE(minuteTellsOf(monsterid::kRabbit));
    ASSERT_EQ(countKind(map().enemies, monsterid::kRabbit), 1);
    // This falls in minute 17, so 18 brings nothing and 19 brings the next one.
    slay(*findKind(map().enemies, monsterid::kRabbit));
    tickMinute();
    EXPECT_EQ(countKind(map().enemies, monsterid::kRabbit), 0) << "an even minute";
    tickMinute();
    EXPECT_EQ(countKind(map().enemies, monsterid::kRabbit), 1);
}

TEST_F(Ticks, EachMinuteMovesTheMerchantAndShortensTheWaits) {
    ASSERT_TRUE(start(HeroClass::Knight, 40));
    for (const int mapId : {mapid::kBossChain, mapid::kSiege}) {
        // Both waits start at 25 minutes. After 20 minutes one is down to 5, while the other
        // stands still.
        node(mapId).campaignCount = 25;
        reseal(node(mapId));
    }
    int visits = 0;
    for (int minute = 0; minute < 20; ++minute) {
        tickMinute();
        const auto merchants = std::ranges::count(map().npcs, npcid::kMerchant, &MapObject::kind);
        // The merchant stands on the hero's map exactly when the character's record names that
        // map, and never twice.
        ASSERT_EQ(merchants, character().merchantMap == map().id() ? 1 : 0);
        visits += static_cast<int>(merchants);
    }
    // Neither none nor all of the 20 minutes: he must have come and also gone.
    EXPECT_TRUE(isBetween(visits, 1, 19));
    EXPECT_EQ(node(mapid::kBossChain).campaignCount, 5);
    EXPECT_EQ(node(mapid::kSiege).campaignCount, 25) << "above the hero's level";
    EXPECT_EQ(character().hig, 20);
    EXPECT_EQ(map().planes.size(), 2u);
    EXPECT_TRUE(restart());
}

TEST_F(Ticks, TheLastPlayingDayCountsAndTheNextDoesNot) {
    ASSERT_TRUE(start());
    const Day today = Day::of(driver.clock().localNow());
    setLastDay(player(), today);
    // With first and last day the same, the window is a single day, and moving on by 24 hours
    // leaves it.
    setFirstDay(player(), today);
    tickMinute();
    ASSERT_TRUE(inWorld());
    driver.clock().advance(24 * 3600);
    tickMinute();
    EXPECT_FALSE(inWorld());
    EXPECT_THAT(driver.takeProblems(), testing::ElementsAre(testing::HasSubstr("playing days")));
}

TEST_F(Ticks, AClockTurnedBackLeadsToPrisonInPlayAndAtEntry) {
    ASSERT_TRUE(start());
    turnClockBack(30);
    ASSERT_TRUE(inWorld());
    EXPECT_EQ(map().id(), mapid::kPrison);
    EXPECT_EQ(character().hero.bc, 1);
    EXPECT_TRUE(play("wait 0.5\nexpect \"will be locked in the prison.\""));

    world().goTo(mapid::kMainTown);
    const UnixTime lastSeen = character().lastSeenTime;
    // The border at entry is 30 seconds: 29 behind is let pass. It goes first, since after the
    // other case the hero is in prison.
    for (const int behind : {29, 30}) {
        driver.launch();
        ASSERT_TRUE(reachTitle(driver));
        driver.clock().set(lastSeen - behind);
        ASSERT_TRUE(play("resume"));
        EXPECT_EQ(map().id() == mapid::kPrison, behind == 30);
    }
}

TEST_F(Ticks, AShoppingTripSellsJunkBuysStockAndReturns) {
    ASSERT_TRUE(start(HeroClass::Knight, 10, kSecondField));
    ASSERT_TRUE(play("gold 100000\nauto on"));
    player().autoOption2 = player().autoOption3 = player().autoOption6 = true;
    // Asks for three more potions than are in the bag, so the trip has something to buy.
    player().autoC1 = countInBag(player(), item::kLargeHpPotion) + 3;
    player().autoC2 = 0;
    const auto giveGear = [&](int upgrade, int options) {
        const ItemPtr gear = give(item::kStarterBoots);
        gear->upgradeLevel = upgrade;
        // Clears the lines the boots came with, so the number of options is exactly the one asked
        // for.
        gear->lines = {};
        for (int line = 1; line <= options; ++line) gear->line(line) = {prop::kLuck, 1};
        game().reseal(*gear);
        return gear;
    };
    // Either an upgrade of 5 or four options saves a piece from being sold. The junk has 4 and 3,
    // one short of both.
    const ItemList kept{giveGear(5, 0), giveGear(0, 4)};
    const ItemPtr junk = giveGear(4, 3);
    const Vec2 huntingAt{700, 500};
    map().heroActor->teleport(huntingAt);

    scene().useConsumable(give(item::kReturnScroll));
    ASSERT_TRUE(maptype::isTown(map().nodeType()));
    tick(60);
    ASSERT_EQ(map().id(), kSecondField);
    // The return goes to the very spot that was left, not just to the same map.
    EXPECT_EQ(map().heroActor->position(), huntingAt);
    EXPECT_THAT(player().bagItems, testing::IsSupersetOf(kept));
    EXPECT_THAT(player().bagItems, testing::Not(testing::Contains(junk)));
    EXPECT_EQ(countInBag(player(), item::kLargeHpPotion), player().autoC1);
    EXPECT_EQ(countInBag(player(), item::kReturnScroll), 2);
    // Selling the junk brings in its price, so less than this total means that the stock was paid
    // for.
    EXPECT_LT(character().gold, 100'000 + junk->price);
    EXPECT_TRUE(worldAnswers());
    EXPECT_TRUE(restart());
}

TEST_F(Ticks, TheCompanionAndAGrownPetFollowAndReturnAfterTheirFall) {
    ASSERT_TRUE(start(HeroClass::Knight, 300));
    const ItemPtr pet = give(item::kPet);
    // One level below grown: such a pet is worn but does not follow, so the companion is the one
    // ally.
    pet->lineCode(pet_line::kLevel) = 29;
    wear(pet);
    wear(give(item::kGuardCompanion));
    tick(2);
    ASSERT_EQ(map().allies.size(), 1u);
    EXPECT_EQ(map().allies.front()->kind, monsterid::kBlueCompanion);

    pet->lineCode(pet_line::kLevel) = 30;
    // The level was changed after wear() had sealed the pet, so it needs a new seal before its
    // stats are worked out.
    game().reseal(*pet);
    scene().updatePetUpc();
    tick(130);
    ASSERT_EQ(map().allies.size(), 2u);
    EXPECT_EQ(map().allies.back()->hp, player().petStats[pet_stat::kHp]);
    slay(*map().allies.back());
    tick(60);
    EXPECT_EQ(map().allies.size(), 2u);

    // 70 ticks are longer than the 60 in which the pet came back above, so the allies are barred
    // here and not merely late.
    for (const int barred : {mapid::kTower, mapid::kDuels}) {
        world().goTo(barred);
        tick(70);
        EXPECT_TRUE(map().allies.empty());
    }
}

}  // namespace
}  // namespace velor
