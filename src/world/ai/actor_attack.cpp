/*
 * Turns an actor's decision to attack into blows and shots. beginAtkTo lets an enemy boss add its
 * extra first, then packs the attacker, the aim and the Launch into a Cast that the later steps
 * share. A plain attack or an area skill strikes at once through checkSkillNo2, and its true
 * result must be passed up because it ends the frame. Other skills fire a pattern of shots from
 * the caster and return false.
 */
#include "world/ai/actor_attack.h"

#include "core/ids/monsters.h"
#include "core/player_class.h"
#include "engine/random.h"
#include "world/combat/area_hits.h"
#include "world/combat/damage.h"
#include "world/map/map_points.h"
#include "world/maps/map_rules.h"
#include "world/shots/blasts.h"
#include "world/shots/pattern_tables.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr SparkRing kCursedRing{.spriteId = skill::kBossCurse,
                                .statusKind = skill::kBossCurse,
                                .statusValue = 30,
                                .speed = 2.4f,
                                .lifeFrames = 195,
                                .count = 8,
                                .jitter = 30};
// Rolled once for each attack, whereas the chance below is rolled on each frame that a held boss
// passes the tests of addHieuung496.
constexpr float kCursePercent = 5;
constexpr float kHeldCursePercent = 4;
constexpr float kHeldCurseRange = 270;

constexpr float kRainPercent = 15;
constexpr int kRainDamageFactor = 3;
constexpr int kRainBurnChance = 10;
constexpr int kRainHits = 3;
constexpr int kRainMarker = 5555;
constexpr int kRainMarkerFrames = 182;

// For a turret the rules of the current map decide; for the other kinds the answer is fixed.
bool knowsCurse(const World& world, const MonterObject& boss) {
    if (boss.kind == monsterid::kTurret) return rulesOf(world.map.id()).turretsCurse(world);
    return isOneOf(boss.kind, monsterid::kHexer, monsterid::kDemon);
}

// The aim is the target's position at the time of casting, and attacker and target are named by
// uid rather than by pointer.
Cast castOf(const MonterObject& attacker, const MonterObject& target, const Launch& shot) {
    return {.team = attacker.side == Side::Enemy ? Team::Enemies : Team::Allies,
            .shot = shot,
            .striker = {attacker.uid, attacker.hit, attacker.critPct},
            .caster = attacker.position(),
            .casterZ = attacker.z(),
            .aim = target.position(),
            .targetUid = target.uid};
}

void bossExtra(World& world, const MonterObject& boss, const MonterObject& target) {
    if (knowsCurse(world, boss)) {
        if (world.random.chance(kCursePercent)) {
            world.projectiles.addSparkRing(kCursedRing, boss.position(), Team::Enemies);
        }
        // A boss that knows the curse never rolls for meteors, even when the curse did not come.
        return;
    }
    if (!world.random.chance(kRainPercent)) return;
    // Multiplied in 64 bits and then saturated, so a huge attack value stays at the limit instead
    // of overflowing. An attack of 1000 gives 3000 for each hit.
    const Launch meteor{
        .spriteId = skill::kMeteorShower,
        .skillId = skill::kMeteorShower,
        .blow = {saturate(std::int64_t{boss.attack} * kRainDamageFactor), Element::Fire, kRainBurnChance},
        .hitsLeft = kRainHits};
    firePattern(world, bossRain(boss.kind == monsterid::kTurret), castOf(boss, target, meteor), boss.position());
    world.projectiles.addFireNone(kRainMarker, kRainMarkerFrames, target.position());
}

// The cast is not changed by a hit, so each point struck gets the full hitsLeft again; a skill
// with several bursts can land that many at every one.
bool hitAt(World& world, const Cast& cast, Vec2 point) {
    return checkSkillNo2(world, cast.team, cast.shot.blow, cast.striker, point, cast.shot.hitsLeft);
}

bool burstAt(World& world, const Cast& cast, Vec2 point, bool mirrored = false) {
    addSkillNo2(*world.map.root, cast.shot.skillId, point, mirrored);
    return hitAt(world, cast, point);
}

bool areaAttack(World& world, const Cast& cast) {
    const int id = cast.shot.skillId;
    const Vec2 centre = centreOfBlast(cast);
    // The blades turn the way that the hero faces, whoever casts them.
    const bool heroFacesRight = world.map.heroActor->facesRight();
    const bool mirrored =
        (id == skill::kOrbitingBlades && heroFacesRight) || (id == skill::kSavageStrike && centre.x > cast.caster.x);
    // The burst at the centre comes first for all area skills. When it ends the frame, the
    // additional shots and bursts below must not follow.
    if (burstAt(world, cast, centre, mirrored)) return true;

    if (id == skill::kOrbitingBlades) {
        firePattern(world, orbitingBlades(heroFacesRight), cast, cast.caster);
    } else if (id == skill::kStormStar) {
        for (const Vec2 point : starPoints(cast.caster, centre)) {
            if (burstAt(world, cast, point)) return true;
        }
    } else if (id == skill::kChainLightning) {
        // These strikes scatter around the caster, not around the centre of the first burst.
        for (int strike = 0; strike < kLightningStrikes; ++strike) {
            if (burstAt(world, cast, scatter(cast.caster, kLightningReach, world.random))) return true;
        }
    }
    return false;
}

}  // namespace

bool beginAtkTo(World& world, MonterObject& attacker, MonterObject& target) {
    // The extra is added to the ordinary attack and does not replace it. Bosses on the allied side
    // get none.
    if (attacker.isBoss && attacker.side == Side::Enemy) bossExtra(world, attacker, target);

    // A skill id below 1, or one without a definition, falls back to the plain blow.
    const SkillObjectOpen* skill = attacker.skillId >= 1 ? world.player.skillOpens.find(attacker.skillId) : nullptr;
    if (!skill) {
        // The blow falls on a point, not on the chosen target: whoever checkSkillNo2 finds first
        // within reach takes the single hit. An ally who stands close to the hero can thus take a
        // blow aimed at the hero.
        const Cast plain = castOf(attacker, target, {.blow = {attacker.attack}, .hitsLeft = 1});
        return hitAt(world, plain, plain.aim);
    }
    const Blow blow{attacker.attack, elementOf(*skill), attacker.statusVuln};
    const Cast cast = castOf(attacker, target, shotOf(*skill, blow));
    if (skill->skillType == SkillType::Area) return areaAttack(world, cast);
    // A skill type without a pattern fires nothing, and the turn still counts as an attack because
    // the timer was set before this call.
    if (const Pattern* pattern = actorPattern(skill->skillType, skill->id)) {
        firePattern(world, *pattern, cast, skill->skillType == SkillType::Flying ? startOfFlight(cast) : cast.caster);
    }
    return false;
}

void addHieuung496(World& world, MonterObject& boss) {
    // moveEnemy does not lower attackTimer while the boss is held, as it returns before engage. A
    // boss held in the middle of its wait therefore does not get past this test on those turns.
    if (!boss.isBoss || boss.attackTimer >= 1 || !world.map.checkKhc(boss.position(), kHeldCurseRange)) return;
    if (knowsCurse(world, boss) && world.random.chance(kHeldCursePercent)) {
        world.projectiles.addSparkRing(kCursedRing, boss.position(), Team::Enemies);
    }
}

}  // namespace velor
