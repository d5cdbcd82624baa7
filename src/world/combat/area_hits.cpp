/*
 * Shares out a limited number of hits among the actors around a point. A round strikes each active
 * actor in reach, and rounds repeat until the hits are spent, nobody is in reach or a strike stops
 * the attack. checkSkillNo2 gives an enemy's hits to the allies first and passes the remainder to
 * checkNoToMyhero. Once a strike reports a stop, no further blow may be dealt.
 */
#include "world/combat/area_hits.h"

#include <optional>

#include "core/player_class.h"
#include "world/actors/actor_walk.h"
#include "world/combat/strikes.h"
#include "world/combat/support_skills.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr float kActorBlowRadius = 85;

bool isWithin(const MonterObject& actor, Vec2 centre, float radius) {
    return actor.isActive() && glm::distance(actor.position(), centre) <= radius;
}

/// The hits that are left, or nothing when the attack has been stopped.
std::optional<int> checkNoTo(World& world, const ActorList& targets, const Blow& blow, const Striker& striker,
                             Vec2 centre, int hits) {
    const Blow blast{blow.damage, blow.elementCode};  // Only a shot adds to the chance of a status.
    // Five hits on two victims fall as A, B, A, B, A. A round that reaches nobody ends the loop
    // with the remaining hits unspent.
    for (bool reached = true; reached;) {
        reached = false;
        bool stopped = false;
        const bool ended = walkUntil(targets, [&](MonterObject& target) {
            if (!isWithin(target, centre, kActorBlowRadius)) return false;
            reached = true;
            const ActorStrike strike = strikeActor(world, target, blast, striker);
            // An attacker that falls through its own strike ends the attack just as a stop does.
            stopped = strike.result == StrikeResult::Stop || strike.attackerFell;
            return stopped || --hits < 1;
        });
        // Tested before `ended`, which is true in both cases; the other way round a stopped attack
        // would pass for one whose hits are spent.
        if (stopped) return std::nullopt;
        if (ended) return 0;
    }
    return hits;
}

}  // namespace

void checkSkillNo(World& world, const Blow& blow, Vec2 centre, float radius, int maxHits) {
    // A reference to the player's flag, so the outcome of the last round stays readable there
    // after the call.
    bool& reached = world.player.combatFlag1;
    do {
        reached = false;
        const bool ended = walkUntil(world.map.enemies, [&](MonterObject& enemy) {
            if (!isWithin(enemy, centre, radius)) return false;
            reached = true;
            return strikeEnemy(world, enemy, blow, "kill 30") == StrikeResult::Stop || --maxHits < 1;
        });
        if (ended || !reached) return;
        // Runs after each round that reached someone and left hits over, not after the round that
        // spends the last one.
        addPhongthich50_55(world, SkillType::OnHit);
    } while (!world.hasLeft() && !world.map.enemies.empty());
}

bool checkSkillNo2(World& world, Team team, const Blow& blow, const Striker& striker, Vec2 centre, int maxHits) {
    const ActorList& targets = team == Team::Enemies ? world.map.allies : world.map.enemies;
    const std::optional<int> hitsLeft = checkNoTo(world, targets, blow, striker, centre, maxHits);
    if (!hitsLeft) return true;
    if (team != Team::Enemies || *hitsLeft < 1) return false;

    const auto visit = world.visit();
    // Wounds are forgotten before the hero is struck, so that the answer below covers this attack
    // alone. It is left out when the visit has ended meanwhile.
    forgetWounds(world.player);
    const bool stopped = checkNoToMyhero(world, blow, striker, centre, *hitsLeft);
    if (!visit.over()) answerWounds(world);
    return stopped || visit.over();
}

bool checkNoToMyhero(World& world, const Blow& blow, const Striker& striker, Vec2 centre, int hits) {
    // The reach is asked again before each hit, so a hero who is no longer near is spared the
    // rest.
    for (; hits > 0 && world.map.checkKhc(centre, kActorBlowRadius); --hits) {
        if (strikeHero(world, blow, striker, world.map.heroActor->position(), "kill 5") == StrikeResult::Stop)
            return true;
    }
    return false;
}

}  // namespace velor
