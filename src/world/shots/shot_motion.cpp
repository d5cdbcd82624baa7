/*
 * Steers and fades a shot according to its skill and tells the caller which burst is due. kMotions
 * maps a skill to a steering function, a fade-in, bursts along the way and a last burst; moveShot
 * looks the shot up, steers it and then lets it drift. The steering functions keep their state in
 * the shot's turnRate and spinFlag, and what those two mean depends on the function. Bursts are
 * returned, not set off here, so their damage is left to the caller.
 */
#include "world/shots/shot_motion.h"

#include <algorithm>

#include "core/player_class.h"
#include "engine/random.h"
#include "world/shots/bearing.h"
#include "world/world.h"

namespace velor {
namespace {

using namespace skill;

constexpr float kHomingRange = 100;
constexpr float kSpeedWithoutSkill = 3;
constexpr float kOrbitDegreesPerFrame = 4.5f;
constexpr int kOpaque = 255;

// The player's skill table is asked even for enemies' and allies' shots. The speed given at launch
// plays no part, so a shot that is steered or homes goes on at this speed.
float speedOf(const World& world, const FireObject& shot) {
    const SkillObjectOpen* skill = world.player.skillOpens.find(shot.skillId);
    return skill ? skill->sValue : kSpeedWithoutSkill;
}

float spinSign(const FireObject& shot) {
    return shot.spinFlag ? 1.0f : -1.0f;
}

// Corrects by one turn at most, which is enough for steps smaller than that: -10 becomes 350, 370
// becomes 10, and 360 stays.
float wrapped(float degrees) {
    return degrees < 0 ? degrees + 360 : degrees > 360 ? degrees - 360 : degrees;
}

/// One frame of one shot.
struct Flight {
    World& world;
    FireObject& shot;
    Vec2 centre;

    void head(float degrees) const { shot.velocity = along(degrees) * speedOf(world, shot); }
    void turn(float degrees) const {
        shot.setRotation(wrapped(shot.rotation() + degrees));
        head(shot.rotation());
    }
    void turnByRate(float unitsPerDegree) const { turn(static_cast<float>(shot.turnRate) / unitsPerDegree); }
    // The position is set outright, and the velocity is cleared so that the drift after steering
    // does not carry the shot off its orbit.
    void circle(const Orbit& orbit, float degrees) const {
        shot.setRotation(wrapped(shot.rotation() + degrees));
        shot.setPosition(orbit.point(centre, shot.rotation()));
        shot.velocity = {0, 0};
    }
};

/// An ever tighter curl, which fades out.
void curl(const Flight& flight) {
    constexpr int kFadeStep = 7;
    FireObject& shot = flight.shot;
    flight.turnByRate(10);
    // At 35 frames left the opacity is 245, and it falls by 7 a frame to 0 on the last move.
    shot.setOpacity(shot.lifeFrames <= 35 ? kFadeStep * shot.lifeFrames
                                          : std::min(shot.opacity() + kFadeStep, kOpaque));
    if (isBetween(shot.lifeFrames, 91, 150) && shot.lifeFrames % 12 == 0) shot.turnRate += shot.turnRate > 0 ? 1 : -1;
}

/// Its `turnRate` is its course in half degrees, since its picture stays upright.
void converge(const Flight& flight) {
    FireObject& shot = flight.shot;
    if (shot.turnRate == FireObject::kNeverTurns) return;
    // Half degrees keep the course an integer while it bends by 1.5 degrees a frame: 180 means 90
    // degrees, and a frame with spinFlag set makes it 183, or 91.5.
    shot.turnRate += shot.spinFlag ? 3 : -3;
    flight.head(static_cast<float>(shot.turnRate) / 2);
}

void circleCaster(const Flight& flight) {
    flight.circle(kBladeOrbit, -spinSign(flight.shot) * kOrbitDegreesPerFrame);
}

void circleWide(const Flight& flight) {
    flight.circle(kWideOrbit, -kOrbitDegreesPerFrame);
}

void bend(const Flight& flight) {
    FireObject& shot = flight.shot;
    // turnRate is in hundredths of a degree here: ten such frames from 0 bring it to 150, a turn
    // of 1.5 degrees per frame.
    if (isBetween(shot.lifeFrames, 61, 84)) shot.turnRate += shot.spinFlag ? 15 : -15;
    flight.turnByRate(100);
}

void snake(const Flight& flight) {
    constexpr int kSharpest = 20;
    FireObject& shot = flight.shot;
    // spinFlag means that turnRate is falling. The old value is compared and the new one stored,
    // so the rate climbs to 21, flips the flag, falls to -21 and climbs again; the sharpest turn
    // is 2.1 degrees per frame.
    shot.spinFlag = shot.spinFlag ? shot.turnRate-- > -kSharpest : shot.turnRate++ >= kSharpest;
    flight.turnByRate(10);
}

/// Its `turnRate` counts the frames until it comes back.
void boomerang(const Flight& flight) {
    FireObject& shot = flight.shot;
    // Once at 0 the count stays there, so the shot turns back a single time: a turnRate of 30
    // reverses it on the 30th move.
    if (shot.turnRate <= 0 || --shot.turnRate > 0) return;
    shot.velocity = -shot.velocity;
    shot.setRotation(shot.rotation() + 180);
}

void sweep(const Flight& flight) {
    flight.turn(spinSign(flight.shot) * 1.2f);
}

/// Now and then parts in two, and both fade in anew.
void split(const Flight& flight) {
    constexpr int kFaint = 5;
    FireObject& shot = flight.shot;
    Random& random = flight.world.random;
    // The new half gets the life and hits that the shot has left, so both part again at the next
    // multiple of 90, and the number can double each time until the list is full. If the half is
    // refused, the shot still turns aside and fades in.
    if (shot.lifeFrames % 90 == 0) {
        const int angle = toInt(shot.rotation() - 45 - random.unit() * 20);
        FireObject* half = flight.world.projectiles.addFire({.spriteId = shot.skillId,
                                                             .skillId = shot.skillId,
                                                             .blow = shot.blow,
                                                             .speed = speedOf(flight.world, shot),
                                                             .lifeFrames = shot.lifeFrames,
                                                             .position = shot.position(),
                                                             .angle = angle,
                                                             .hitsLeft = shot.hitsLeft});
        if (half) {
            const int side = random.chance(50) ? 1 : -1;
            half->turnRate = side * (10 + random.below(5));
            half->setScaleX(static_cast<float>(side));
            half->setOpacity(kFaint);
        }
        shot.setRotation(shot.rotation() + 45 + random.unit() * 20);
        shot.setOpacity(kFaint);
    }
    flight.turnByRate(10);
}

/// Bursts along the way, whenever the frames left are a multiple of `period`.
struct Trail {
    Burst burst;
    int period = 0;
    int heroPeriod = period;
    int within = std::numeric_limits<int>::max();  ///< Only with fewer frames left than this.
};

/// A skill that is not listed flies straight and ends in nothing.
struct Motion {
    int skillId;
    void (*steer)(const Flight&) = nullptr;
    int fadeIn = 0;  ///< Opacity gained per frame.
    Trail trail;
    Burst last;
    bool heroOnly = false;
};

constexpr Motion kMotions[]{
    {.skillId = kMeteorShower, .last = {kMeteorShower, 100}},
    {.skillId = kCurlingSpirits, .steer = curl},
    {.skillId = kFallingBolts, .last = {kIceShards, 90}},
    {.skillId = kGreatBolts, .last = {kGreatBolts, 100}},
    {.skillId = kIceShards, .last = {kIceShards, 100}},
    {.skillId = kConvergingShots, .steer = converge, .fadeIn = 7},
    {.skillId = kOrbitingBlades, .steer = circleCaster},
    {.skillId = kTripleShot, .fadeIn = 12},
    {.skillId = kBlastArrow, .trail = {.burst = {kFlameStar, 100, 2}, .period = 20, .within = 80}},
    {.skillId = kVolley, .fadeIn = 12},
    {.skillId = kArrowRain, .last = {kArrowRain}},
    {.skillId = kSlashFan, .fadeIn = 12},
    {.skillId = kBendingArcs, .steer = bend, .fadeIn = 11, .trail = {{kBendingArcs}, 37}},
    {.skillId = kSnakingShots, .steer = snake, .fadeIn = 14},
    {.skillId = kSplittingSpirits, .steer = split, .fadeIn = 5, .heroOnly = true},
    {.skillId = kPulsingOrbs, .trail = {{kPulsingOrbs, 100}, 21}},
    {.skillId = kReturningFists, .steer = boomerang},
    {.skillId = kFactionWall, .trail = {.burst = {kFactionWall}, .period = 27, .heroPeriod = 25}},
    {.skillId = kFactionOrbit, .steer = circleWide},
    {.skillId = kFactionSwarm, .steer = sweep, .last = {.type = kFactionSwarm, .lift = -45}},
    {.skillId = kMountPhysical, .trail = {{kMountPhysical}, 15}, .heroOnly = true},
    {.skillId = kMountMagic, .trail = {{kMountMagic}, 15}, .heroOnly = true},
};

const Motion* motionOf(const FireObject& shot) {
    const auto* found = std::ranges::find(kMotions, shot.skillId, &Motion::skillId);
    return found == std::end(kMotions) ? nullptr : found;
}

bool isStandingWall(const FireObject& shot) {
    return shot.skillId == kFactionWall && shot.spinFlag;
}

bool isDue(const Trail& trail, const FireObject& shot, bool ofHero) {
    const int period = ofHero ? trail.heroPeriod : trail.period;
    // The period is tested first, as a remainder by 0 is undefined. With a period of 20 within 80,
    // bursts come at 60, 40, 20 and 0 frames left.
    return period > 0 && shot.lifeFrames % period == 0 && shot.lifeFrames < trail.within && !isStandingWall(shot);
}

}  // namespace

Burst moveShot(World& world, FireObject& shot, Vec2 centre, bool ofHero) {
    Burst burst;
    // For the other teams a heroOnly skill just drifts, with no steering, fade or trail.
    if (const Motion* motion = motionOf(shot); motion && (ofHero || !motion->heroOnly)) {
        if (motion->steer) motion->steer({world, shot, centre});
        if (motion->fadeIn > 0) shot.setOpacity(std::min(shot.opacity() + motion->fadeIn, kOpaque));
        if (isDue(motion->trail, shot, ofHero)) burst = motion->trail.burst;
    }
    shot.drift();
    return burst;
}

Burst lastBurst(const FireObject& shot) {
    const Motion* motion = motionOf(shot);
    // heroOnly is not asked here, so a last burst added to such an entry would go off for every
    // team.
    return motion ? motion->last : Burst{};
}

bool renewShot(World& world, FireObject& shot) {
    constexpr float kWallSpeed = 7.5f;
    if (!isStandingWall(shot)) return false;
    // Clearing the flag makes this happen once, and also lets the wall's trail bursts begin. The
    // hits left are kept.
    shot.spinFlag = false;
    shot.lifeFrames = 60 + world.random.below(10);
    shot.velocity = along(shot.rotation()) * kWallSpeed;
    return true;
}

void homeOn(World& world, FireObject& shot, int uid, Vec2 position) {
    if (shot.homingUid != uid || glm::distance(shot.position(), position) >= kHomingRange) return;
    const auto heading = static_cast<float>(bearing(shot.position(), position));
    if (shot.skillId != kFactionStorm) shot.setRotation(heading);
    // The velocity swings straight to the target, however wide the angle, and takes effect with
    // the next move. A steering function that sets its own heading overrides it then.
    shot.velocity = along(heading) * speedOf(world, shot);
}

}  // namespace velor
