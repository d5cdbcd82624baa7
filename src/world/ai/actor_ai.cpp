/*
 * Plays one frame of behaviour for monsters and allies. An actor first passes beginTurn; an enemy
 * then weighs the hero against the allies, while an ally looks for enemies, and engage turns the
 * distance to the chosen Quarry into wandering, chasing or attacking. The waits between these acts
 * are timers kept on the actor itself and lowered by one a turn, so an extra turn in a frame would
 * speed it up. A true result means that the frame is over, and it is handed up through walkUntil
 * without further work on the actor.
 */
#include "world/ai/actor_ai.h"

#include "core/ids/monsters.h"
#include "core/player_class.h"
#include "engine/random.h"
#include "world/actors/actor_walk.h"
#include "world/ai/actor_attack.h"
#include "world/maps/escort.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kInactiveWanderDelay = 100;
constexpr int kIdleAllyWanderDelay = 200;
/// A companion or a summon that is farther from the hero runs back.
constexpr int kLeash = 203;
constexpr float kChilledAttackFactor = 1.5f;

int distanceBetween(const MonterObject& a, const MonterObject& b) {
    return toInt(glm::distance(a.position(), b.position()));
}

/// From `delay` up to its double.
int rollWait(World& world, int delay) {
    return toInt(world.random.unit() * static_cast<float>(delay) + static_cast<float>(delay));
}

/// Stands and walks in turn.
void wander(World& world, MonterObject& actor, int delay) {
    // The timer is lowered even on the turn that acts, but is rolled anew at once: a timer of 3
    // waits three turns and changes between standing and walking on the fourth.
    if (actor.wanderTimer-- > 0) return;
    actor.wanderTimer = rollWait(world, delay);
    if (actor.moving) {
        actor.halt();
        actor.changeHeroEp(movement::kStand, true);
    } else {
        world.map.heroMove(actor);
        actor.changeHeroEp(movement::kMove, true);
    }
}

/// True when it has just set out anew.
bool chase(World& world, MonterObject& actor, const MonterObject& target) {
    // Counts through zero, so a timer of 3 waits four turns, and only one below 0 sets out at
    // once.
    if (actor.chaseTimer >= 0) {
        --actor.chaseTimer;
        return false;
    }
    // The target's place is read only when setting out. Until the next start the actor heads for
    // where the target was, not for where it is now.
    world.map.heroMoveTo(actor, target.position());
    actor.changeHeroEp(movement::kMove, true);
    actor.chaseTimer = rollWait(world, actor.chaseDelay);
    return true;
}

bool attack(World& world, MonterObject& actor, MonterObject& target) {
    actor.face(target.position().x >= actor.position().x);
    actor.halt();
    actor.changeHeroEp(movement::kAttack, false);
    actor.attackTimer = rollWait(world, actor.attackDelay);
    if (actor.statusType == Element::Ice) {
        actor.attackTimer = toInt(static_cast<float>(actor.attackTimer) * kChilledAttackFactor);
    }
    // The blow comes last because it can end the frame; pose and timer are already settled by
    // then, and the actor is not touched again.
    return beginAtkTo(world, actor, target);
}

/// True ends the frame.
bool engage(World& world, MonterObject& actor, const Quarry& quarry) {
    const MonterObjectOpen* definition = world.player.monterOpens.find(actor.kind);
    // An actor whose kind has no definition has no aggro range, so it only wanders.
    if (!definition || quarry.distance > definition->aggroRange) {
        wander(world, actor, actor.wanderDelay);
    } else if (quarry.distance > actor.attackRange) {
        // A fresh start clears the wait, so the actor strikes on its first turn within range. On
        // the turns between starts the attack timer stands still.
        if (chase(world, actor, *quarry.actor)) actor.attackTimer = -1;
    } else if (actor.attackTimer < 0) {
        return attack(world, actor, *quarry.actor);
    } else {
        // The wait for the next blow runs down only while the target is in range.
        --actor.attackTimer;
        wander(world, actor, actor.wanderDelay);
    }
    return false;
}

void considerActive(Quarry& quarry, const MonterObject& seeker, const ActorList& candidates) {
    for (MonterObject* candidate : candidates) {
        if (candidate->isActive()) quarry.consider(*candidate, distanceBetween(seeker, *candidate));
    }
}

/// What every actor does first. False for an inactive one, whose frame that was.
bool beginTurn(World& world, MonterObject& actor) {
    actor.followBody();
    world.map.updateMarker(actor);
    if (!actor.isActive()) {
        wander(world, actor, kInactiveWanderDelay);
        return false;
    }
    if (actor.statusTicks > 0) --actor.statusTicks;
    return true;
}

bool moveEnemy(World& world, MonterObject& enemy, Quarry& nearestToHero) {
    if (!beginTurn(world, enemy)) return false;
    // The hero is the first candidate, so an ally must be strictly nearer to draw the enemy away:
    // with both at 120 the enemy goes for the hero.
    Quarry quarry{world.map.heroActor, distanceBetween(enemy, *world.map.heroActor)};
    // One that stands on the very spot does not count, and must not hide the others from auto-play.
    if (quarry.found()) nearestToHero.consider(enemy, quarry.distance);

    // These stay where they are, but have already been offered to nearestToHero above; returning
    // any earlier would hide them from auto-play.
    if (isOneOf(enemy.kind, monsterid::kTower, monsterid::kStatue)) return false;
    if (enemy.isHeld()) {
        addHieuung496(world, enemy);
        return false;
    }
    considerActive(quarry, enemy, world.map.allies);
    return engage(world, enemy, quarry);
}

bool moveAlly(World& world, MonterObject& ally) {
    if (!beginTurn(world, ally)) return false;
    if (ally.kind == monsterid::kTraveller) {
        // Taken before the escort is updated, so that over() can tell whether the visit ended
        // during that call.
        const auto visit = world.visit();
        updateEscort(world, ally);
        return visit.over();
    }
    if (ally.isHeld() || ally.kind == monsterid::kTower) return false;

    // Comes before the search for enemies, so an ally that has strayed breaks off its fight. It
    // shares chaseTimer with the chase, so it may first wait out an earlier start.
    if (!ally.isHeroLike && distanceBetween(ally, *world.map.heroActor) > kLeash) {
        chase(world, ally, *world.map.heroActor);
        return false;
    }
    Quarry quarry;
    considerActive(quarry, ally, world.map.enemies);
    if (quarry.found()) return engage(world, ally, quarry);
    wander(world, ally, kIdleAllyWanderDelay);
    return false;
}

}  // namespace

bool moveEnemies(World& world, Quarry& nearestToHero) {
    // Enemies that outlast the hero are gathered apart and used only when no other was found: one
    // at 40 loses to an ordinary enemy at 300.
    Quarry outlasting;
    const bool ended = walkUntil(world.map.enemies, [&](MonterObject& enemy) {
        return moveEnemy(world, enemy, enemy.wear.outlasts ? outlasting : nearestToHero);
    });
    if (!nearestToHero.found()) nearestToHero = outlasting;
    return ended;
}

bool moveAllies(World& world) {
    return walkUntil(world.map.allies, [&](MonterObject& ally) { return moveAlly(world, ally); });
}

}  // namespace velor
