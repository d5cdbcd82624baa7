/*
 * Moves the ground marks and the sparks by one frame and lays a spark's status on whom it touches.
 * flySparks flies the plain marks first, which touch nobody, then the sparks of each team through
 * flySpark. Both kinds share drift for life and movement, while touches starts a spark's pause and
 * uses up one of its hits.
 */
#include "world/shots/spark_flight.h"

#include <algorithm>

#include "core/player_class.h"
#include "engine/numbers.h"
#include "world/combat/consumables.h"
#include "world/combat/status.h"
#include "world/shots/flight.h"

namespace velor {
namespace {

constexpr int kFramesBetweenTouches = 20;
constexpr int kExtraStatusFrames = 10;
constexpr int kCurseSeconds = 20;

Fate drift(FireNoneObject& record) {
    if (record.lifeFrames-- <= 0) return Fate::Spent;
    record.drift();
    return Fate::Flies;
}

/// Uses up a touch if the spark is on the actor.
bool touches(FireHieuungObject& spark, const MonterObject& actor) {
    if (!actor.isActive() || !actor.hitBox().contains(spark.position())) return false;
    spark.hitCooldown = kFramesBetweenTouches;
    --spark.hitsLeft;
    return true;
}

void afflictHero(World& world, int statusKind) {
    // statusKind holds either an Element or kBossCurse, so the curse has to be picked out before
    // the cast.
    if (statusKind != skill::kBossCurse) {
        updateHieuung(world, 0, static_cast<Element>(statusKind));
        return;
    }
    const bool isCaster = isOneOf(world.hero().heroClass, HeroClass::Mage, HeroClass::Summoner);
    addHotro(world, skill::kBossCurse, isCaster ? 2 : 1, kCurseSeconds);
}

Fate flySpark(World& world, FireHieuungObject& spark, Team team) {
    if (drift(spark) == Fate::Spent) return Fate::Spent;
    // The spark has already moved, so it flies on while it waits: 20 frames pass after a touch,
    // and the 21st can touch again.
    if (spark.hitCooldown > 0) {
        --spark.hitCooldown;
        return Fate::Flies;
    }
    for (MonterObject* actor : team == Team::Enemies ? world.map.allies : world.map.enemies) {
        if (!touches(spark, *actor)) continue;
        updateHieuung2(world, *actor, {0, static_cast<Element>(spark.statusKind), spark.statusValue},
                       kExtraStatusFrames);
        break;
    }
    // The pause that an ally's touch has just begun does not hold this up: with 2 hits left, a
    // spark can touch an ally and the hero in one frame.
    if (team == Team::Enemies && spark.hitsLeft > 0 && touches(spark, *world.map.heroActor)) {
        afflictHero(world, spark.statusKind);
    }
    return spark.hitsLeft > 0 ? Fate::Flies : Fate::Spent;
}

}  // namespace

void flySparks(World& world) {
    flyAll(world, world.projectiles.plainEffects, drift);
    for (const Team team : {Team::Hero, Team::Allies, Team::Enemies}) {
        const auto step = [&](FireHieuungObject& spark) { return flySpark(world, spark, team); };
        if (flyAll(world, world.projectiles.effectsOf(team), step)) return;
    }
}

}  // namespace velor
