/*
 * Flies the shots of all three teams by one frame: enemies, then allies, then the hero. flyShots
 * passes each list with a rules object to flyShot, which counts down delay and life, moves the
 * shot, sets off bursts and then looks for hits. The rules objects hold what differs by team: the
 * centre of an orbit, what a burst harms and whom a shot strikes. Contact goes through reaches,
 * which steers homing shots, starts the pause between hits and uses up hitsLeft. A strike or burst
 * can end the stay on the map, hence the checks of visit.over() and hasLeft().
 */
#include "world/shots/shot_flight.h"

#include "core/player_class.h"
#include "engine/numbers.h"
#include "world/actors/actor_walk.h"
#include "world/combat/area_hits.h"
#include "world/combat/strikes.h"
#include "world/combat/support_skills.h"
#include "world/loot/progress.h"
#include "world/shots/blasts.h"
#include "world/shots/flight.h"
#include "world/shots/shot_motion.h"

namespace velor {
namespace {

// After a hit on frame 10 the pause runs down over frames 11 to 18, and the shot can hit again on
// frame 19.
constexpr int kFramesBetweenHits = 8;

/// Steers the shot if it seeks this actor, and uses up a hit if it is on the actor.
bool reaches(World& world, FireObject& shot, const MonterObject& actor) {
    if (!actor.isActive()) return false;
    homeOn(world, shot, actor.uid, actor.position());
    if (!actor.hitBox().contains(shot.position())) return false;
    shot.hitCooldown = kFramesBetweenHits;
    --shot.hitsLeft;
    return true;
}

/// Every other hit by or on the hero flashes, for the few skills that have a flash.
void flash(World& world, const FireObject& shot) {
    // reaches has already lowered hitsLeft: a shot that began with 4 hits flashes at 3 and 1, not
    // at 2.
    if (shot.hitsLeft % 2 != 0) addSkillNo2(*world.map.root, skill::kPlainAttackBase + shot.skillId, shot.position());
}

void showImpact(World& world, const FireObject& shot) {
    using namespace skill;
    const bool showsNone =
        isOneOf(shot.skillId, kCompanionShot, kHighBurstShot, kBurstShot, kSparkShot, kShatterShot, kGreatBurstShot);
    if (!showsNone) addSkillNo2(*world.map.root, kPlainAttackBase + raw(shot.blow.elementCode), shot.position());
}

/// A monster's or an ally's shot against the other side's actors.
void checkFireTo(World& world, const ActorList& targets, FireObject2& shot) {
    const auto visit = world.visit();
    bool touched = false;
    // The pause does not stop this walk, so one shot may strike several actors in a frame. Past
    // survivors hitsLeft can fall below 0, hence the tests for less than 1.
    walkUntil(targets, [&](MonterObject& target) {
        if (!reaches(world, shot, target)) return false;
        touched = true;
        const StrikeResult result = strikeActor(world, target, shot.blow, shot.striker).result;
        // Past a survivor it goes on even with no hits left.
        return result == StrikeResult::Stop || (result != StrikeResult::Wounded && shot.hitsLeft < 1);
    });
    if (touched && !visit.over()) showImpact(world, shot);
}

/// What differs between the shots of the three teams.
struct HeroShots {
    static constexpr bool kOfHero = true;
    World& world;

    Vec2 centre(const FireObject&) const { return world.map.heroActor->position(); }

    void explode(const FireObject& shot, const Burst& burst, bool /*last*/) const {
        Blow blow = shot.blow;
        // Widened to 64 bits first, so that the product cannot overflow before saturate takes it.
        blow.damage = saturate(std::int64_t{blow.damage} * burst.damageFactor);
        checkSkillNo(world, blow, shot.position(), burst.radius, shot.hitsLeft);
    }

    void hit(FireObject& shot) const {
        walkUntil(world.map.enemies, [&](MonterObject& enemy) {
            if (!reaches(world, shot, enemy)) return false;
            flash(world, shot);
            const StrikeResult result = strikeEnemy(world, enemy, shot.blow, "kill 19");
            if (result == StrikeResult::Missed) return shot.hitsLeft < 1;
            // Asked before the enemy is touched again, since the strike may have ended the stay on
            // this map.
            if (world.hasLeft()) return true;
            if (result == StrikeResult::Wounded) enemy.wanderTimer = 0;
            world.player.combatFlag1 = true;
            updateSkillMattich(world, shot.skillId);
            return result == StrikeResult::Stop || shot.hitsLeft < 1 || world.hasLeft();
        });
    }
};

struct AllyShots {
    static constexpr bool kOfHero = false;
    World& world;

    Vec2 centre(const FireObject2& shot) const { return shot.launchPoint; }
    void explode(const FireObject2&, const Burst&, bool) const {}
    void hit(FireObject2& shot) const { checkFireTo(world, world.map.enemies, shot); }
};

struct EnemyShots {
    static constexpr bool kOfHero = false;
    World& world;

    Vec2 centre(const FireObject2& shot) const { return shot.launchPoint; }

    void explode(const FireObject2& shot, const Burst&, bool last) const {
        // Bursts along the way are only shown here; damage comes with the last one, if its radius
        // is above 0, which setOff checks.
        if (last) checkNoToMyhero(world, shot.blow, shot.striker, shot.position(), shot.hitsLeft);
    }

    void hit(FireObject2& shot) const {
        const auto visit = world.visit();
        checkFireTo(world, world.map.allies, shot);
        // The hero comes after the allies and can be hit in the same frame, if hits remain.
        if (visit.over() || shot.hitsLeft < 1 || !reaches(world, shot, *world.map.heroActor)) return;
        flash(world, shot);
        strikeHero(world, shot.blow, shot.striker, shot.position(), "kill 18");
    }
};

template <class Shot, class Rules>
void setOff(World& world, const Shot& shot, const Burst& burst, const Rules& rules, bool last) {
    if (burst.type == 0) return;
    addSkillNo2(*world.map.root, burst.type, shot.position() + Vec2{0, burst.lift});
    if (burst.radius > 0) rules.explode(shot, burst, last);
}

template <class Shot, class Rules>
Fate flyShot(World& world, Shot& shot, const Rules& rules) {
    // A waiting shot loses no life. With a delay of 3 it joins the map on the third frame and
    // first moves on the fourth.
    if (shot.delayFrames >= 1) {
        if (--shot.delayFrames == 0) world.map.root->addChild(share(shot));
        return Fate::Flies;
    }
    // The old value is tested, so a life of 40 gives 40 moves, in which moveShot sees 39 down to
    // 0. The next frame renews the shot or sets off its last burst, which a shot spent by its hits
    // skips.
    if (shot.lifeFrames-- <= 0) {
        if (renewShot(world, shot)) return Fate::Flies;
        setOff(world, shot, lastBurst(shot), rules, true);
        return Fate::Spent;
    }

    const auto visit = world.visit();
    setOff(world, shot, moveShot(world, shot, rules.centre(shot), Rules::kOfHero), rules, false);
    if (visit.over()) return Fate::Spent;
    if (shot.hitCooldown >= 1) {
        --shot.hitCooldown;
        return Fate::Flies;
    }
    rules.hit(shot);
    return shot.hitsLeft > 0 ? Fate::Flies : Fate::Spent;
}

template <class Shot, class Rules>
bool flyList(Projectiles::List<Shot>& shots, const Rules& rules) {
    return flyAll(rules.world, shots, [&](Shot& shot) { return flyShot(rules.world, shot, rules); });
}

}  // namespace

void flyShots(World& world) {
    Projectiles& projectiles = world.projectiles;
    forgetWounds(world.player);
    if (flyList(projectiles.enemyFires, EnemyShots{world})) return;
    answerWounds(world);
    if (world.hasLeft() || flyList(projectiles.allyFires, AllyShots{world})) return;

    // Lowered here and raised by hits that land, so the OnHit skills are set off at most once a
    // frame, not once per hit.
    world.player.combatFlag1 = false;
    if (flyList(projectiles.heroFires, HeroShots{world})) return;
    if (world.player.combatFlag1) addPhongthich50_55(world, SkillType::OnHit);
}

}  // namespace velor
