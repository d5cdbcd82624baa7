/*
 * Drives a running game world through map changes and checks what outlasts them: who stands on a
 * map after arrival, which actors wait there, and which map a restart resumes. The tests share one
 * fixture whose accessors reach the live state, so a test edits that state directly, travels, and
 * then inspects the map it lands on. start() has to succeed before anything else is touched, hence
 * the ASSERT around it. After a direct edit of the character's own fields, resealCharacter() comes
 * before the next trip. Problems that the game reports are taken from the driver and compared with
 * the expected text.
 */
#include <gmock/gmock.h>

#include "core/definitions/static_checks.h"
#include "core/figures/hero_gear.h"
#include "core/ids/items.h"
#include "core/ids/monsters.h"
#include "core/ids/npcs.h"
#include "core/ids/properties.h"
#include "core/ids/texts.h"
#include "support/world_fixture.h"
#include "support/world_maps.h"

namespace velor {
namespace {

using Travel = WorldFixture;

TEST_F(Travel, EveryMapCanBeEnteredAndLeft) {
    ASSERT_TRUE(start(HeroClass::Mage, 300));
    for (const WorldObject& place : player().worldObjects) {
        SCOPED_TRACE(place.name);
        // Each stop begins with the same count, whatever the previous one left in it.
        player().mapKillCount = 0;
        world().goTo(place.id);
        ASSERT_EQ(map().id(), place.id);
        EXPECT_TRUE(allStandOnTheMap());
        // Letting the world run a little after arrival shows up a map that can be entered but then
        // ends the stay; inWorld() would be false here.
        driver.wait(0.6f);
        ASSERT_TRUE(inWorld());
    }
    world().goTo(0);
    EXPECT_EQ(character().mapId, mapid::kMainTown);
    EXPECT_TRUE(restart());
}

TEST_F(Travel, ATappedPortalLeadsToThePortalBackAndThenMustCoolDown) {
    ASSERT_TRUE(start());
    // The portal is looked up at each tap, because map() is a different map after a trip and a
    // portal kept from before would belong to the one left behind.
    const auto tapPortal = [&](int mapId) { tapObject(*portalTo(mapId)); };
    tapPortal(kFirstField);
    ASSERT_EQ(map().id(), kFirstField);
    EXPECT_LT(glm::distance(map().heroActor->position(), portalTo(mapid::kMainTown)->position()), 10);

    // Tapped straight after arrival, the way back is refused with a text. The same tap after
    // tick(5) goes through, so it was the cooldown that held it and not the portal.
    tapPortal(mapid::kMainTown);
    EXPECT_EQ(map().id(), kFirstField);
    EXPECT_TRUE(driver.sees(game().getText(Text::WaitBeforeTravel)));
    tick(5);
    tapPortal(mapid::kMainTown);
    EXPECT_EQ(map().id(), mapid::kMainTown);
}

TEST_F(Travel, AWrongGuardOrAnUnknownMapChangesNothing) {
    ASSERT_TRUE(start());
    // Keeping a handle on the present stay shows that neither call ended it, which a comparison of
    // map ids alone would not reveal.
    const auto visit = world().visit();
    // The guard is computed for the second field but handed over with the first, so the two
    // disagree. This call is refused without a report: the one problem listed below comes from map
    // 9999.
    world().updateMap(kFirstField, Arrival::Plain, guard::mapChange(kSecondField));
    world().goTo(9999);
    EXPECT_FALSE(visit.over());
    EXPECT_THAT(driver.takeProblems(), testing::ElementsAre("missing or damaged map: 9999"));
}

TEST_F(Travel, AnEditedMapEndsTheStayAndAnEditedWaitLeadsToTown) {
    ASSERT_TRUE(start(HeroClass::Knight, 50, kFirstField));
    // An altered campaignCount does not end the stay. The trip is diverted to the main town, and
    // no enemy may have come along.
    ++node(mapid::kBossChain).campaignCount;
    world().goTo(mapid::kBossChain);
    EXPECT_EQ(map().id(), mapid::kMainTown);
    EXPECT_TRUE(map().enemies.empty());

    // An altered requiredLevel is caught by the map's check and does end the stay, so this half
    // has to stand last: no travel is possible after it.
    node(kSecondField).requiredLevel = 1;
    world().goTo(kSecondField);
    EXPECT_FALSE(inWorld());
    EXPECT_THAT(driver.takeProblems(), testing::ElementsAre(testing::HasSubstr("map's check")));
}

TEST_F(Travel, MonstersWaitOnTheirMapWithTheirWoundsButWithoutTheirCurses) {
    ASSERT_TRUE(start(HeroClass::Knight, 10, kSecondField));
    tick(200);
    ASSERT_EQ(map().enemies.size(), 14u);
    MonterObject& cursed = *map().enemies.front();
    cursed.hp = 3;
    // The copy is made after the wound and before the curse. Equality after the round trip
    // therefore proves both halves: hp is still 3, and the resists that the curse changed are
    // back.
    const ActorStats own = cursed;
    SkillObjectOpen& curse = *player().skillOpens.find(skill::kSleep);
    // The borrowed skill is given an effect on all resists, so that the curse alters a stat which
    // the comparison can see.
    curse.effects = {{{prop::kAllResists, 10, 1}}};
    cursed.debuffs[1] = {curse.id, 5, 100};
    updateBuaMonter(cursed, curse, 5, 1);

    world().goTo(mapid::kMainTown);
    world().goTo(kSecondField);
    EXPECT_EQ(map().enemies.size(), 14u);
    // The search goes by uid, since `cursed` refers to the object from before the trip and need
    // not be the one on the map now.
    ASSERT_TRUE(map().findActor(own.uid));
    EXPECT_EQ(ActorStats(*map().findActor(own.uid)), own);

    slay(*map().findActor(own.uid));
    // A death has to outlast a restart as well: 14 enemies less the slain one leave 13, with no
    // replacement on arrival.
    ASSERT_TRUE(restart());
    EXPECT_EQ(map().id(), kSecondField);
    EXPECT_EQ(map().enemies.size(), 13u);
}

TEST_F(Travel, AlliedFightersWaitOnTheirMapButSummonsDoNot) {
    ASSERT_TRUE(start(HeroClass::Knight, 10, kSecondField));
    // Both actors join through the same call, so only their kind decides who is still there after
    // the trip.
    const ActorStats fighter = *map().addHeroEp(raw(HeroClass::Archer), 20, map().centre());
    map().addHeroEp(monsterid::kSummonedGolem, 20, map().centre());
    world().goTo(mapid::kMainTown);
    world().goTo(kSecondField);
    ASSERT_EQ(map().allies.size(), 1u);
    EXPECT_EQ(map().findActor(fighter.uid), map().allies.front());
    EXPECT_EQ(ActorStats(*map().allies.front()), fighter);
}

TEST_F(Travel, AFighterInTheShapeOfAHeroHoldsAWeaponOfItsClass) {
    struct Arms {
        HeroClass heroClass;
        const char* frame;  // Of the lowest of its weapons, and the highest.
        int first, last;
    };
    ASSERT_TRUE(start(HeroClass::Knight, 10, kSecondField));
    // The numbers bound a run of frames: the mage's 111 to 115 stand for itemicon111.png up to
    // itemicon115.png. The brawler's frames follow another name pattern, which is why the pattern
    // is part of each row.
    for (const auto& [heroClass, frame, first, last] :
         {Arms{HeroClass::Mage, "itemicon%d.png", 111, 115}, Arms{HeroClass::Knight, "itemicon%d.png", 119, 124},
          Arms{HeroClass::Summoner, "itemicon%d.png", 139, 141}, Arms{HeroClass::Brawler, "item%d.png", 142, 144}}) {
        const MonterObject* fighter = map().addHeroEp(raw(heroClass), 20, map().centre());
        ASSERT_NE(fighter, nullptr);
        const Bone* hand = fighter->armature->bone(weaponBones(heroClass)[0]);
        ASSERT_TRUE(hand && hand->display() && !hand->display()->children().empty());
        // The weapon is the first child of what the hand bone displays. The cast relies on that
        // child being a Sprite, and the assertion above makes sure that there is a child.
        const auto& held = static_cast<const Sprite&>(*hand->display()->children().front());
        std::vector<std::string> arms;
        for (int icon = first; icon <= last; ++icon) arms.push_back(formatText(frame, icon));
        EXPECT_THAT(arms, testing::Contains(held.frameName())) << raw(heroClass);
    }
}

TEST_F(Travel, TheCollectorSometimesWaitsForOneOfTheTenCharms) {
    ASSERT_TRUE(start());
    // Going to the map where the hero already stands counts as a new visit, so 30 calls give 30
    // draws.
    const auto meetingsWith = [&](int prizesWon) {
        character().cpb1 = prizesWon;
        game().resealCharacter();
        int meetings = 0;
        for (int visit = 0; visit < 30; ++visit) {
            world().goTo(kFirstField);
            if (!map().findNpc(npcid::kCollector)) continue;
            ++meetings;
            // While the collector is present, campaignNodeId holds the item id of the charm on
            // offer.
            EXPECT_TRUE(isBetween(player().campaignNodeId, item::kFirstCharm, item::kLastCharm));
            EXPECT_TRUE(allStandOnTheMap());
        }
        return meetings;
    };
    EXPECT_EQ(meetingsWith(4), 0);
    // The draw is random, so the bounds are wide: 5 to 20 meetings in 30 visits.
    EXPECT_TRUE(isBetween(meetingsWith(6), 5, 20));
}

/// The collector's place is drawn anew on each visit, so each seed tries other places.
class CollectorPlaces : public WorldFixture, public testing::WithParamInterface<std::uint64_t> {
protected:
    // GetParam() can be called this early because GoogleTest sets the parameter before it
    // constructs the fixture.
    CollectorPlaces() : WorldFixture({.seed = GetParam()}) {}
};

TEST_P(CollectorPlaces, NeverTakeTheTapsOfAPortalOrAnotherNpc) {
    ASSERT_TRUE(start(HeroClass::Knight, kMaxHeroLevel));
    character().cpb1 = 0;
    game().resealCharacter();
    int meetings = 0;
    for (const WorldObject& place : player().worldObjects) {
        if (place.nodeType != maptype::kField) continue;
        for (int visit = 0; visit < 20; ++visit) {
            world().goTo(place.id);
            const MapObject* collector = map().findNpc(npcid::kCollector);
            if (!collector) continue;
            ++meetings;
            const Rect box = collector->boundingBox();
            for (const auto* others : {&map().portals, &map().npcs}) {
                for (const MapObject* other : *others) {
                    // The collector is itself in the list of NPCs and would overlap its own box,
                    // so it is left out of the comparison.
                    EXPECT_TRUE(other == collector || !other->boundingBox().intersects(box)) << place.name;
                }
            }
        }
    }
    // Without enough meetings the overlap checks would hardly run, and the test would pass without
    // having shown anything.
    EXPECT_GT(meetings, 150);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CollectorPlaces, testing::Values(1, 7, 42, 1234, 99991));

TEST_F(Travel, TheBountyTargetComesOnceAndOnlyWhileItIsWanted) {
    ASSERT_TRUE(start(HeroClass::Knight, 20));
    const auto elitesOnArrival = [&] {
        // The detour through the town makes each call a true arrival on the second field.
        world().goTo(mapid::kMainTown);
        world().goTo(kSecondField);
        return std::ranges::count(map().enemies, true, &MonterObject::isElite);
    };
    const auto want = [&](int kind) {
        character().bountyMonster = kind;
        character().bountyNode = kSecondField;
        game().resealCharacter();
    };
    want(monsterid::kWolf);
    EXPECT_EQ(elitesOnArrival(), 1);
    // A second arrival still finds one elite and not two, so the target is not added again to a
    // map that kept it.
    EXPECT_EQ(elitesOnArrival(), 1);
    want(0);
    EXPECT_EQ(elitesOnArrival(), 0);

    want(monsterid::kWolf);
    // The count is of no interest here; the call only brings the target onto the map.
    elitesOnArrival();
    slay(*findKind(map().enemies, monsterid::kWolf));
    EXPECT_EQ(character().bountyMonster, -1);
    EXPECT_TRUE(game().isCharacterSealed());
}

TEST_F(Travel, AnInstanceIsNotResumedButAClassHomeIs) {
    ASSERT_TRUE(start(HeroClass::Knight, 50, mapid::kBossChain));
    EXPECT_EQ(map().id(), mapid::kForestTown);
    // The hero is set down 50 units short of the storage chest on both axes.
    EXPECT_EQ(map().heroActor->position(), map().findNpc(npcid::kStorageChest)->position() - 50.0f);
    world().goTo(mapid::kFirstClassHome);
    ASSERT_TRUE(restart());
    EXPECT_EQ(map().id(), mapid::kFirstClassHome);
}

TEST_F(Travel, AFullMapAdmitsOnlyBossesAndElites) {
    ASSERT_TRUE(start());
    // Twenty wolves are more than the map takes, so the surplus is refused. The requested level of
    // -3 is raised to 1.
    for (int i = 0; i < 20; ++i) map().addMonter({monsterid::kWolf, -3, map().centre()});
    EXPECT_EQ(std::ssize(map().enemies), MapClass::kEnemyCap);
    EXPECT_EQ(map().enemies.front()->level, 1);
    EXPECT_TRUE(map().addMonter({monsterid::kWolf, 1, map().centre(), Variant::Elite}));
    EXPECT_TRUE(map().addMonter({monsterid::kWolf, 1, map().centre(), Variant::Boss}));
    // Rank lifts the cap but not the need for a known monster: 9999 is refused even as a boss, and
    // reported.
    EXPECT_FALSE(map().addMonter({9999, 1, map().centre(), Variant::Boss}));
    EXPECT_THAT(driver.takeProblems(), testing::ElementsAre("missing or damaged monster: 9999"));
}

TEST_F(Travel, AStrollNearAnEdgeLeadsInwardAndTheWallsHold) {
    ASSERT_TRUE(start());
    MonterObject& wolf = *map().addMonter({monsterid::kWolf, 1, map().centre()});
    const Vec2 far = map().size() - 100.0f;
    for (const Vec2 at : {Vec2{100, 100}, far, Vec2{100, far.y}, Vec2{far.x, 100}, Vec2{200, 100}, Vec2{200, far.y}}) {
        wolf.teleport(at);
        map().heroMove(wolf);
        // The heading is turned into a direction, with y negated, and multiplied axis by axis with
        // the way to the centre. A negative product means a step toward the near edge. On a map of
        // 1000 by 1000, a wolf at (100, 900) has (400, -400) to go, so the step may not point left
        // or up in y.
        const Vec2 step = Vec2{std::cos(wolf.heading), -std::sin(wolf.heading)} * (map().centre() - at);
        EXPECT_TRUE(step.x >= 0 && step.y >= 0) << at.x << ", " << at.y;
    }
    map().removeActor(wolf);

    map().heroActor->teleport({20, 20});
    // The goal lies far outside the map and the hero starts close to the corner, so two seconds of
    // walking would carry him out if nothing stopped him.
    map().walkHeroTo({-500, -500});
    driver.wait(2);
    EXPECT_TRUE(allStandOnTheMap());
}

}  // namespace
}  // namespace velor
