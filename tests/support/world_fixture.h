/*
 * Lets a test act on the world directly, where playing would take a fight or a long wait: it runs
 * ticks, kills a monster or the hero, taps objects on the map and looks up actors and portals. The
 * helpers change the live world of the current scene and then call the game's own functions to
 * settle the change. Those that reach through `scene()` need the hero to be in the world.
 */
#pragma once

#include <algorithm>

#include "engine/numbers.h"
#include "support/world_journey.h"
#include "world/combat/deaths.h"
#include "world/combat/vitals.h"
#include "world/world.h"

namespace velor {

/// The real game, with short cuts through its fights and its slow clocks.
class WorldFixture : public WorldJourney {
protected:
    using WorldJourney::WorldJourney;

    World& world() const { return scene().world(); }
    MapClass& map() const { return world().map; }
    // The player must already have an object for this map, as the lookup is dereferenced.
    WorldObject& node(int mapId) const { return *player().worldObjects.find(mapId); }

    /// Runs ticks alone, with the clock in step: nobody moves or attacks.
    void tick(int ticks = 1) {
        // A tick may take the hero out of the world, after which `world()` has no scene to reach
        // through; hence the check before each one.
        for (; ticks > 0 && inWorld(); --ticks) {
            driver.clock().advance(World::kTickSeconds);
            world().updateSecond();
        }
    }
    void tickMinute() { tick(121); }

    void slay(MonterObject& victim) {
        victim.hp = 0;
        settleDeath(world(), victim, MonterObject::kHeroUid);
    }
    void killHero() {
        // Takes away just what the hero has: with 350 hp the change is -350. `checkDied` comes
        // second, as it acts on the hp left.
        changeVital(world(), Vital::Hp, -world().host.bars().hp().value);
        checkDied(world(), 0);
    }

    /// Brings the hero to a portal or an NPC, and taps it.
    void tapObject(const MapObject& object) {
        map().heroActor->teleport(object.position() - Vec2{0, 10});
        // The camera has to follow the teleport before the position is converted, or the tap would
        // be aimed through the old view.
        map().centreCamera();
        driver.tap(driver.toDesign(map().root->toWindow(object.position())));
    }

    void joinFaction(int factionId) {
        character().thelucChoice = factionId;
        // The field was written directly, so the character's seal must be renewed to match it.
        game().resealCharacter();
    }

    static MonterObject* findKind(const ActorList& actors, int kind) {
        const auto found = std::ranges::find(actors, kind, &MonterObject::kind);
        return found == actors.end() ? nullptr : *found;
    }
    static int countKind(const ActorList& actors, int kind) {
        return static_cast<int>(std::ranges::count(actors, kind, &MonterObject::kind));
    }
    MapObject* portalTo(int mapId) const {
        // A portal's `kind` is compared with the id of the map it leads to.
        const auto found = std::ranges::find(map().portals, mapId, &MapObject::kind);
        return found == map().portals.end() ? nullptr : *found;
    }

    /// Whether every actor, NPC and portal stands within the map.
    testing::AssertionResult allStandOnTheMap() const {
        std::vector<const Node*> nodes{map().heroActor};
        for (const auto* list : {&map().enemies, &map().allies}) nodes.insert(nodes.end(), list->begin(), list->end());
        for (const auto* list : {&map().npcs, &map().portals}) nodes.insert(nodes.end(), list->begin(), list->end());
        for (const Node* standing : nodes) {
            const Vec2 at = standing->position();
            if (!Rect{{0, 0}, map().size()}.contains(at)) {
                return testing::AssertionFailure() << at.x << ", " << at.y << " is outside map " << map().id();
            }
        }
        return testing::AssertionSuccess();
    }
};

}  // namespace velor
