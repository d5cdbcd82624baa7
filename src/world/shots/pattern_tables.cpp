/*
 * Holds as data how many shots a skill fires and how they are placed, timed and steered, and picks
 * the Pattern for a caster. heroPattern and actorPattern search the caster's own table by skill
 * id; a flying skill then falls through to kCommonFlying and at last to a default. The helpers
 * build volleys that the rows share. Nothing is launched here: the results point into constant
 * tables that are filled at start-up and live as long as the program.
 */
#include "world/shots/pattern_tables.h"

#include <algorithm>

namespace velor {
namespace {

using namespace skill;

/// Opacities at which a shot starts that then fades in.
constexpr int kFaint = 5;
constexpr int kDim = 15;
constexpr float kDown = 180;

/// One shot straight at the aim.
constexpr Volley kOne{};
constexpr Volley kOneHoming{.homing = true};

/// `count` more in its wake.
constexpr Volley followers(int count, float framesApart, bool homing = false) {
    // Shots of a volley count from 1, so even a lone follower waits one step: followers(2, 15)
    // starts its shots after 15 and 30 frames.
    return {.count = {count}, .delay = {0, framesApart}, .homing = homing};
}

/// One to each side.
constexpr Volley pair(float degrees) {
    return {.count = {2}, .angle = sided(degrees)};
}

/// One along each side of the line to the aim, late and living as much longer.
constexpr Volley lanes(float distance, Roll late) {
    return {.count = {2}, .lane = sided(distance), .delay = late, .life = late};
}

/// From left and right of the start in turn, all falling on the aim.
constexpr Volley converging(int count, float leastShift) {
    // With a `leastShift` of 50 they start 50 to 100 points aside. Each step of 15 frames carries
    // a random part of up to 20, so two neighbours may swap their order.
    return {.count = {count}, .shiftX = sided(leastShift, 0, 50), .course = Course::AtAim, .delay = {0, 15, 20}};
}

constexpr Volley bladeRain(int count, Roll delay) {
    return {.count = {count}, .from = From::Slope, .shiftX = {60, 0, -120}, .course = Course::AtAim, .delay = delay};
}

// The shift in height is all that differs between the hero's shards and an actor's. Course::Up
// turned by 180 degrees points straight down.
constexpr Volley iceShards(Roll shiftY) {
    return {.count = {5},
            .shiftX = sided(30, 0, 80),
            .shiftY = shiftY,
            .course = Course::Up,
            .angle = {kDown},
            .delay = {0, 5, 15}};
}

constexpr Roll kCurl = sided(6, 0, 15);
// Steps of 60 degrees put these five at 60 to 300. The single shot that both users list before the
// ring fills the gap at 0.
constexpr Volley kCurlingRing{.count = {5},
                              .angle = {0, 60},
                              .delay = {0, 0, 20},
                              .life = {-15, 0, 30},
                              .turnRate = kCurl,
                              .mirrored = Shots::Right};

constexpr Volley arcFromLeft(Roll angle, Roll delay, Roll twist = {}) {
    return {.angle = angle,
            .delay = delay,
            .turnRate = {220, 0, 30},
            .spin = Shots::All,
            .mirrored = Shots::All,
            .twist = twist};
}

// The mirror image of arcFromLeft. The random part has to be negative too, so that the rate runs
// from -220 to -250 as the other runs from 220 to 250.
constexpr Volley arcFromRight(Roll angle, Roll delay) {
    return {.angle = angle, .delay = delay, .turnRate = {-220, 0, -30}};
}

constexpr Volley splittingSpirit(Roll angle, Roll delay) {
    return {
        .sides = Sides::ByChance, .angle = angle, .delay = delay, .turnRate = sided(10, 0, 5), .mirrored = Shots::Left};
}

constexpr Volley orb(Roll angle, Roll delay) {
    return {.sides = Sides::ByAim, .angle = angle, .delay = delay, .mirrored = Shots::Left};
}

/// Up to seven that set out to either side and seek the target.
std::vector<Volley> swarm(float leastAngle, bool leaderHomes) {
    // Only this leader may lay a status. Those behind it home whatever `leaderHomes` says.
    return {{.angle = sided(leastAngle, 0, 30), .homing = leaderHomes, .spin = Shots::All},
            {.count = {1, 3, 6},
             .angle = sided(leastAngle, 0, 30),
             .delay = {0, 4, 10},
             .life = {0, 4},
             .speed = {0, 0, 1.5f},
             .homing = true,
             .spin = Shots::Left,
             .noStatus = true}};
}

/// Some to the four winds, and a stream at the target.
Pattern storm(ShotCount around, bool aroundHome, ShotCount stream) {
    // Four shots around start at 0, 90, 180 and 270 degrees, each turned by up to 30 more. In the
    // stream, delay and life grow by the same 5 frames from shot to shot.
    return {kFactionStorm,
            {.anchorY = 0.1f},
            {kOneHoming,
             {.count = around, .angle = {-90, 90, 30}, .delay = {0, 0, 40}, .homing = aroundHome},
             {.count = stream,
              .from = From::Scatter,
              .lane = {30, 0, -60},
              .angle = {0, 0, 20},
              .delay = {-5, 5, 5},
              .life = {-5, 5, 50},
              .homing = true}}};
}

// Also the look of kTurretRain, so a change here reaches the turrets; the boss's rain has its own.
constexpr ShotLook kMeteorLook{.anchorY = 0.85f, .depth = 5, .landing = 10};
constexpr ShotLook kShardLook{.anchorY = 0.8f, .depth = 5, .landing = 20};
constexpr ShotLook kBladeRainLook{.anchorY = 0.85f, .depth = -5, .landing = 7};

/// The flying skills that look the same whoever casts them.
const std::vector<Pattern> kCommonFlying{
    {kMeteorShower, kMeteorLook, {kOne, converging(4, 50)}},
    {kVolley, {.opacity = kFaint}, {kOne, {.count = {9}, .angle = {20, 0, -40}, .delay = {0, 7, 30}}}},
    {kArrowRain, {.anchorY = 0.8f, .depth = 5, .landing = 10}, {kOne, converging(5, 30)}},
    {kSlashFan, {.opacity = kFaint}, {kOne, pair(15), pair(30)}},
    {kBendingArcs,
     {.opacity = kFaint},
     {arcFromLeft({}, {}, {-30, 0, -10}), arcFromLeft({-50, 0, -20}, {20, 0, 5}), arcFromRight({30, 0, 10}, {15, 0, 5}),
      arcFromRight({60, 0, 30}, {30, 0, 5})}},
    {kSnakingShots,
     {.opacity = kDim},
     {{.mirrored = Shots::All, .twist = {-10, 0, -10}},
      {.count = {7},
       .sides = Sides::ByAngle,
       .angle = {25, 0, -50},
       .delay = {0, 5, 5},
       .spin = Shots::Right,
       .mirrored = Shots::Left}}},
    {kPulsingOrbs, {}, {orb({}, {}), orb({-10, 0, -10}, {10, 0, 10}), orb({10, 0, 10}, {30, 0, 10})}},
};

// Searched before kCommonFlying, so a row here hides a common one with the same id. Counts allow
// for the first shot: kBladeRing adds 19 at 18 to 342 degrees, which closes a ring of twenty
// without doubling the one at 0. kWaveFan reaches 40 degrees to each side in steps of 10, nine
// shots in all.
const std::vector<Pattern> kHeroFlying{
    {kWhirlwinds, {.anchorY = 0.15f}, {kOne, followers(1, 25)}},
    {kCurlingSpirits, {.opacity = kFaint}, {{.turnRate = kCurl}, kCurlingRing}},
    {kWaveFan, {}, {kOne, {.count = {4}, .angle = {0, 10}}, {.count = {4}, .angle = {0, -10}}}},
    {kFallingBolts, {.anchorY = 0.7f, .landing = 25}, {kOne, followers(1, 25)}},
    {kGreatBolts, {.anchorY = 0.75f, .landing = 25}, {kOne, followers(1, 25)}},
    {kIceShards, kShardLook, {kOne, iceShards({10, 0, -20})}},
    {kConvergingShots,
     {.opacity = kFaint},
     {{.turnRate = {FireObject::kNeverTurns}},
      {.angle = {-60}, .delay = {15}, .turnRateIsCourse = true, .spin = Shots::All},
      {.angle = {70}, .delay = {30}, .turnRateIsCourse = true}}},
    {kEchoSlash, {}, {kOne, {.delay = {20}, .damageDivisor = 2}}},
    {kTwinSlash, {}, {kOne, followers(1, 20)}},
    {kBladeRain, kBladeRainLook, {kOne, bladeRain(10, {0, 13, 20})}},
    {kBladeRing, {}, {kOne, {.count = {19}, .angle = {0, 18}}}},
    {kTripleThrust, {}, {kOne, followers(2, 15)}},
    {kThrustFlurry, {}, {kOne, followers(5, 10)}},
    {kTripleShot, {.anchorY = 0.7f, .opacity = kFaint}, {kOne, pair(20)}},
    {kBlastArrow, {}, {kOne}},
    {kBladeLanes, {}, {kOne, lanes(25, {8}), lanes(50, {16})}},
    {kFireColumns, {.anchorY = 0.1f}, {kOne, followers(2, 20)}},
    {kSplittingSpirits,
     {.opacity = kFaint},
     {splittingSpirit({}, {}), splittingSpirit({80, 0, 40}, {10, 0, 20}), splittingSpirit({200, 0, 40}, {20, 0, 20})}},
    {kStaggeredFists,
     {},
     {kOne, {.angle = {-18, 0, -10}, .delay = {5, 0, 10}}, {.angle = {18, 0, 10}, .delay = {8, 0, 10}}}},
    {kReturningFists,
     {},
     {kOne, {.count = {6}, .from = From::Aim, .angle = {-60, 60}, .lifeInstead = 90, .turnRate = {45}}}},
    {kFistLanes, {}, {kOne, lanes(20, {0, 0, 20}), lanes(40, {0, 0, 20})}},
    {kSeekingSwarm, {}, swarm(25, false)},
    {kFactionOrbit,
     {},
     {{.count = {2, 3, 6}, .orbit = &kWideOrbit, .course = Course::Compass, .still = true, .noStatus = true}}},
};
// The id 0 is not searched for; this is reached only as the fallback. An unlisted flying skill
// thus fires two shots for the hero but one for an actor.
const Pattern kHeroFlyingDefault{0, {}, {kOne, followers(1, 15)}};

// Has to stand above kHeroHoming, which copies it at start-up: objects in one source file are
// initialised in the order of their definitions, so below the table it would still be empty when
// copied.
const std::vector<Volley> kMountVolleys{kOneHoming,
                                        {.count = {2}, .angle = sided(10, 0, 20), .delay = {0, 0, 15}, .homing = true}};

const std::vector<Pattern> kHeroHoming{
    {kSeekingArrows, {}, {kOneHoming, followers(2, 15, true)}},
    storm({0, 2, 4}, false, {0, 1, 8}),
    {kFactionWall,
     {.landing = 0},
     {{.still = true, .homing = true, .spin = Shots::All},
      {.count = {0, 2, 8},
       .lane = sided(0, 19),
       .delay = {0, 4},
       .life = {0, 4},
       .still = true,
       .homing = true,
       .spin = Shots::All,
       .noStatus = true}}},
    {kFactionSwarm, {}, swarm(20, true)},
    {kMountPhysical, {}, kMountVolleys},
    {kMountMagic, {}, kMountVolleys},
};
const Pattern kHeroHomingDefault{0, {}, {kOneHoming, followers(1, 15, true)}};

// Used at 50, 100 and 150 around kOneTrap, it makes a row of seven traps 300 points wide. The
// random part of the life lets the outer traps vanish at different times.
constexpr Volley trapsBeside(float distance) {
    return {.count = {2},
            .from = From::Aim,
            .lane = sided(distance),
            .course = Course::Up,
            .life = {0, 0, 50},
            .still = true};
}

constexpr Volley kOneTrap{.from = From::Aim, .course = Course::Up, .still = true};
const Pattern kTrap{0, {}, {kOneTrap}};
const Pattern kWallOfTraps{kTrapWall, {}, {kOneTrap, trapsBeside(50), trapsBeside(100), trapsBeside(150)}};

/// What flies out of the hero after an area skill's burst.
const std::vector<Pattern> kHeroAfterBurst{
    {kNovaRing, {.spriteId = 3020}, {{.count = {19}, .course = Course::Up, .angle = {0, 18, 15}, .delay = {5}}}},
    {kShockPunch,
     {.spriteId = kReturningFists},
     {{.count = {3}, .angle = {-40, 20}, .lifeInstead = 40, .speedInstead = 10}}},
};

// Actors do not read kHeroFlying. A skill that is listed there but neither here nor in
// kCommonFlying, such as kBladeRing, is a single straight shot for them.
const std::vector<Pattern> kActorFlying{
    {kCurlingSpirits, {.opacity = kFaint}, {{.hitWait = Roll{-15, 0, 30}, .turnRate = kCurl}, kCurlingRing}},
    {kIceShards, kShardLook, {kOne, iceShards({})}},
    {kBladeRain, kBladeRainLook, {kOne, bladeRain(11, {0, 10, 18})}},
};
const Pattern kActorFlyingDefault{0, {}, {kOne}};
// Fixed at 1 + 4 + 8 = 13 shots, so two storms fill a list of actor shots, which holds 26
// (projectiles.cpp).
const Pattern kActorStorm = storm({4}, true, {8});
const Pattern kActorHomingDefault{0, {}, {kOneHoming}};

// They start 330 to 380 points above the aim. A life of 140 frames at 2 points a frame covers 280
// points; the step adds nothing to the first meteor's life and 32 frames to the fifth's.
constexpr Volley meteors(int count, Roll delay) {
    return {.count = {count},
            .from = From::Aim,
            .shiftX = {50, 0, -100},
            .shiftY = {330, 0, 50},
            .course = Course::Up,
            .angle = {kDown},
            .delay = delay,
            .lifeInstead = 140,
            .life = {-8, 8},
            .speedInstead = 2};
}

const Pattern kBossRain{kMeteorShower, {.anchorY = 0.85f, .landing = 10}, {meteors(5, {-8, 8})}};
const Pattern kTurretRain{kMeteorShower, kMeteorLook, {meteors(3, {-20, 20, 15})}};

// The first match wins. `fallback` is handed back as it is, null included, so one lookup can serve
// as the fallback of another.
const Pattern* find(const std::vector<Pattern>& table, int skillId, const Pattern* fallback) {
    const auto found = std::ranges::find(table, skillId, &Pattern::skillId);
    return found == table.end() ? fallback : &*found;
}

}  // namespace

const Pattern* heroPattern(SkillType type, int skillId) {
    switch (type) {
        case SkillType::Flying: return find(kHeroFlying, skillId, find(kCommonFlying, skillId, &kHeroFlyingDefault));
        case SkillType::Homing: return find(kHeroHoming, skillId, &kHeroHomingDefault);
        // There is no default here, or every plain burst would throw shots as well.
        case SkillType::Area: return find(kHeroAfterBurst, skillId, nullptr);
        case SkillType::Trap: return skillId == kTrapWall ? &kWallOfTraps : &kTrap;
        default: return nullptr;
    }
}

// Area skills give null even where the hero has shots after the burst, as with kNovaRing.
const Pattern* actorPattern(SkillType type, int skillId) {
    switch (type) {
        case SkillType::Flying: return find(kActorFlying, skillId, find(kCommonFlying, skillId, &kActorFlyingDefault));
        case SkillType::Homing: return skillId == kFactionStorm ? &kActorStorm : &kActorHomingDefault;
        default: return nullptr;
    }
}

const Pattern& bossRain(bool ofTurret) {
    return ofTurret ? kTurretRain : kBossRain;
}

}  // namespace velor
