/*
 * Turns a pattern and a cast into shots in flight, and works out where skills start and burst.
 * firePattern runs a ShotMaker for each shot, numbered from 1 within its volley. That settles the
 * shot's side, rolls a Launch from the cast's values, asks the projectile lists for the shot, and
 * then sets the steering fields and the look. The order matters: sided rolls read the side, and
 * the course and the wait before hitting build on the position and life rolled earlier.
 */
#include "world/shots/volley.h"

#include <algorithm>

#include "core/definitions/skill_object_open.h"
#include "engine/random.h"
#include "world/world.h"

namespace velor {
namespace {

using namespace skill;

// With base 3, levelsEach 5 and most 6, level 12 gives 3 + 2 = 5 shots and level 20 is held at 6.
// `most` defaults to `base`, so a count that is to grow must name it.
int shotsIn(const ShotCount& count, int level) {
    return std::min(count.base + (count.levelsEach > 0 ? level / count.levelsEach : 0), count.most);
}

/// Makes shot `number` of a volley.
class ShotMaker {
public:
    ShotMaker(World& world, const Volley& volley, const Cast& cast, Vec2 start, int number)
        : world_(world), volley_(volley), cast_(cast), start_(start), number_(number) {}

    void fire(const ShotLook& look) {
        left_ = startsLeft();
        const Launch launch = plan(look);
        Projectiles& projectiles = world_.projectiles;
        FireObject* shot = cast_.team == Team::Hero ? projectiles.addFire(launch)
                                                    : projectiles.addFire2(launch, cast_.striker, cast_.team);
        if (!shot) return;
        steer(*shot, launch.angle);
        dress(*shot, look);
    }

private:
    float roll(const Roll& range) const {
        // The first shot already has one step added: {0, 60} gives 60, then 120. Each call draws
        // anew, so a range rolled twice gives two values.
        float value = range.base + range.step * static_cast<float>(number_);
        if (range.spread != 0) value += range.spread * world_.random.unit();
        return range.sided && left_ ? -value : value;
    }

    int rollOnto(int base, const Roll& range) const { return toInt(static_cast<float>(base) + roll(range)); }

    bool has(Shots trait) const { return trait == Shots::All || trait == (left_ ? Shots::Left : Shots::Right); }

    float ahead() const { return static_cast<float>(bearing(start_, cast_.aim)); }

    bool startsLeft() const {
        switch (volley_.sides) {
            case Sides::Alternate: return number_ % 2 == 1;
            case Sides::ByChance: return world_.random.chance(50);
            case Sides::ByAim: return cast_.aim.x < start_.x;
            case Sides::ByAngle: break;
        }
        return false;
    }

    Vec2 rollPosition() const {
        constexpr float kSlope = 20;
        Vec2 position = volley_.from == From::Aim ? cast_.aim : start_;
        position.x += roll(volley_.shiftX);
        position.y += roll(volley_.shiftY);
        if (volley_.from == From::Slope) {
            position.y += (position.x > start_.x) == (cast_.aim.x >= start_.x) ? kSlope : -kSlope;
        }
        // One draw fills both components, which shifts the start straight along the sideways
        // direction; Scatter draws y again, so the axes stray separately.
        Vec2 lane{roll(volley_.lane)};
        if (volley_.from == From::Scatter) lane.y = roll(volley_.lane);
        return position + across(ahead()) * lane;
    }

    float course(Vec2 position) const {
        switch (volley_.course) {
            case Course::Ahead: return ahead();
            case Course::AtAim: return static_cast<float>(bearing(position, cast_.aim));
            case Course::Compass:
                // Divided afresh for each shot, so rounding does not add up: 7 shots stand at 0,
                // 51, 102, 154 degrees and so on from the aim.
                return ahead() + static_cast<float>(360 * (number_ - 1) / shotsIn(volley_.count, cast_.level));
            case Course::Up: break;
        }
        return 0;
    }

    Launch plan(const ShotLook& look) {
        Launch launch = cast_.shot;
        if (look.spriteId != 0) launch.spriteId = look.spriteId;
        launch.blow.damage /= volley_.damageDivisor;
        if (volley_.noStatus) launch.blow.effectValue = 0;
        if (volley_.homing) launch.homingUid = cast_.targetUid;

        launch.position = rollPosition();
        const float turn = roll(volley_.angle);
        // With ByAngle the side is known only from here on: position and angle were rolled as for
        // the right side, while speed, delay, life and the traits follow the side found.
        if (volley_.sides == Sides::ByAngle) left_ = toInt(turn) < 0;
        launch.angle = toInt(course(launch.position) + turn);
        if (volley_.speedInstead > 0) launch.speed = volley_.speedInstead;
        launch.speed = volley_.still ? 0 : launch.speed + roll(volley_.speed);

        launch.delayFrames = rollOnto(0, volley_.delay);
        launch.lifeFrames = rollOnto(volley_.lifeInstead > 0 ? volley_.lifeInstead : launch.lifeFrames, volley_.life);
        // Counts back from the life rolled above: with life 40 and landing 10 the wait is 30
        // frames, which leaves the last 10 to hit in. A hitWait, when given, replaces this.
        if (look.landing) launch.hitCooldown = launch.lifeFrames - *look.landing;
        if (volley_.hitWait) launch.hitCooldown = rollOnto(launch.lifeFrames, *volley_.hitWait);
        return launch;
    }

    void steer(FireObject& shot, int angle) const {
        // converge reads its course in half degrees, so an angle of 90 is stored as 180.
        shot.turnRate = volley_.turnRateIsCourse ? 2 * angle : rollOnto(0, volley_.turnRate);
        shot.spinFlag = has(volley_.spin);
        shot.setRotation(shot.rotation() + roll(volley_.twist));
        if (volley_.orbit) shot.setPosition(volley_.orbit->point(start_, static_cast<float>(angle)));
    }

    void dress(FireObject& shot, const ShotLook& look) const {
        shot.setAnchor({0.5f, look.anchorY});
        shot.setOpacity(look.opacity);
        if (look.depth != 0) shot.setZ(cast_.casterZ + look.depth);
        if (has(volley_.mirrored)) shot.setScaleX(-1);
    }

    World& world_;
    const Volley& volley_;
    const Cast& cast_;
    Vec2 start_;
    int number_;
    bool left_ = false;
};

// Course::Up makes the rolled angle the bearing itself, so the six blades stand at 60, 120 and on
// to 360 degrees.
Pattern blades(int spriteId, float anchorY, Shots spin) {
    return {kOrbitingBlades,
            {.spriteId = spriteId, .anchorY = anchorY},
            {{.count = {6}, .orbit = &kBladeOrbit, .course = Course::Up, .angle = {0, 60}, .spin = spin}}};
}

}  // namespace

// The skill needs at least four effects, as the number of hits comes from the fourth.
Launch shotOf(const SkillObjectOpen& skill, const Blow& blow) {
    return {.spriteId = skill.id,
            .skillId = skill.id,
            .blow = blow,
            .speed = skill.sValue,
            .lifeFrames = skill.eValue,
            .hitsLeft = skill.effects[3].base};
}

void firePattern(World& world, const Pattern& pattern, const Cast& cast, Vec2 start) {
    for (const Volley& volley : pattern.volleys) {
        const int count = shotsIn(volley.count, cast.level);
        for (int number = 1; number <= count; ++number)
            ShotMaker(world, volley, cast, start, number).fire(pattern.look);
    }
}

Vec2 startOfFlight(const Cast& cast) {
    // Puts the start on the caster's side of the aim: with the caster at x 200 and the aim at 500,
    // kBladeRain starts at 250 and falls away from the caster.
    const float towardsCaster = cast.aim.x >= cast.caster.x ? -1.0f : 1.0f;
    switch (cast.shot.skillId) {
        case kMeteorShower:
        case kIceShards: return cast.aim + Vec2{0, 300};
        case kFallingBolts:
        case kGreatBolts: return cast.aim + Vec2{40, 300};
        case kBladeRain: return cast.aim + Vec2{250 * towardsCaster, 270};
        case kArrowRain: return cast.aim + Vec2{70 * towardsCaster, 300};
        default: return cast.caster;
    }
}

Vec2 centreOfBlast(const Cast& cast) {
    const bool isNova = isOneOf(cast.shot.skillId, kFireNova, kNovaRing, kOrbitingBlades, kSweep, kGroundSlam);
    return isNova ? cast.caster : cast.aim;
}

std::array<Vec2, 4> starPoints(Vec2 caster, Vec2 first) {
    // Rounded down, so the points may lie slightly nearer than `first`. With `first` at 10 degrees
    // they stand at 82, 154, 226 and 298.
    const float radius = std::floor(glm::distance(caster, first));
    int angle = bearing(caster, first);
    std::array<Vec2, 4> points{};
    for (Vec2& point : points) {
        angle += 360 / 5;
        point = caster + along(static_cast<float>(angle)) * radius;
    }
    return points;
}

// Both patterns are built on the first call and kept, so the reference stays valid. Shots::None
// leaves spinFlag unset, and circleCaster then adds 4.5 degrees a frame; Shots::All makes the
// angle fall instead.
const Pattern& orbitingBlades(bool facesRight) {
    static const Pattern kFacingRight = blades(3038, 0.2f, Shots::None);
    static const Pattern kFacingLeft = blades(3138, 0.18f, Shots::All);
    return facesRight ? kFacingRight : kFacingLeft;
}

}  // namespace velor
