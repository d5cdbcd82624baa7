/*
 * Moves the world on by one frame, in an order the later steps rely on: moveEnemies comes before
 * autoFight, which takes the nearest enemy from it and walks the hero there or strikes. An enemy,
 * a blow of auto-play or an ally may end the visit, and the rest of the frame is then skipped.
 * autoFoeUid carries the current foe from one frame to the next.
 */
#include "world/frame_update.h"

#include <utility>

#include "core/player_class.h"
#include "engine/numbers.h"
#include "world/ai/actor_ai.h"
#include "world/shots/shot_flight.h"
#include "world/shots/spark_flight.h"
#include "world/world.h"

namespace velor {
namespace {

/// The hero stops this near to where it was sent.
constexpr float kArrivalRadius = 50;

void moveHero(World& world) {
    MapClass& map = world.map;
    MonterObject& hero = *map.heroActor;
    hero.followBody();
    world.character().posX = toInt(hero.position().x);
    world.character().posY = toInt(hero.position().y);

    if (const std::optional<float> heading = world.host.stickHeading()) {
        map.heroMoveAngle(hero, *heading);
    } else if (!hero.moving) {
        hero.halt();  // Or whoever bumps into it would push it along.
    } else if (glm::distance(hero.position(), map.walkTarget) < kArrivalRadius) {
        map.standHero();
    }

    map.followHero();
    if (map.minimapShown()) world.host.scrollMinimap();
    if (hero.statusTicks > 0) --hero.statusTicks;
}

/// Auto-play goes for the nearest enemy: walks up to it and strikes it.
void autoFight(World& world, const Quarry& nearest) {
    const PlayerClass& player = world.player;
    // Taking the uid out first means that an early return below forgets the foe, so its wear
    // starts again when auto-play comes back to it.
    const int lastFoeUid = std::exchange(world.autoFoeUid, 0);
    if (!player.autoPlay || !nearest.found() || !nearest.actor->isOnMap()) return;
    MonterObject& foe = *nearest.actor;
    if (foe.uid != lastFoeUid) foe.wear.restart();
    const int hp = foe.hp;
    const auto visit = world.visit();
    const bool held = world.map.heroActor->isHeld();
    const bool inReach = !held && nearest.distance < player.autoRange;
    bool attacked = false;
    if (inReach) {
        SkillRing& ring = world.host.ring();
        // A curse that was cast takes the place of the blow in this frame: updateAuto is then not
        // called and attacked stays false.
        const bool cursed = player.autoOption8 && ring.updateBua(foe);
        attacked = !cursed && !visit.over() && ring.updateAuto(foe);
    } else if (!held) {
        world.map.walkHeroTo(foe.position());
    }
    // foe belongs to the map of this visit, so it must not be touched once the visit is over.
    if (visit.over()) return;
    foe.wear.count(hp, inReach, attacked);
    world.autoFoeUid = foe.uid;
}

}  // namespace

void updateFrame(World& world, float seconds) {
    const auto visit = world.visit();
    world.map.stepPhysics(seconds);
    moveHero(world);
    world.map.movePlanes();

    Quarry nearest;
    if (moveEnemies(world, nearest)) return;
    autoFight(world, nearest);
    if (visit.over() || moveAllies(world)) return;

    flySparks(world);
    if (!visit.over()) flyShots(world);
}

}  // namespace velor
