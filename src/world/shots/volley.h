// The language in which the skills' patterns are written: a pattern is a few volleys, and a volley is a few shots
// whose start, course and timing are rolled from ranges.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "world/shots/bearing.h"
#include "world/shots/projectiles.h"

namespace velor {

struct SkillObjectOpen;

/// For shot k of a volley, counted from 1: base + k * step + a fresh draw * spread.
struct Roll {
    float base = 0;
    float step = 0;
    float spread = 0;
    bool sided = false;  ///< Negated for a shot of the left side.
};

constexpr Roll sided(float base, float step = 0, float spread = 0) {
    return {base, step, spread, true};
}

/// So many shots, and one more for every `levelsEach` levels of the skill, up to `most`.
struct ShotCount {
    int base = 1;
    int levelsEach = 0;
    int most = base;
};

/// How the shots of a volley are dealt to a left and a right side.
enum class Sides {
    Alternate,  ///< The odd ones go left.
    ByChance,
    ByAngle,  ///< Left when its `angle` came out below 0.
    ByAim,    ///< All left when the aim lies left of the start.
};

/// Which shots of a volley have a trait.
enum class Shots { None, All, Left, Right };

enum class From {
    Start,
    Aim,
    Slope,    ///< The start, 20 points higher if `shiftX` went towards the aim, else 20 lower.
    Scatter,  ///< The start, with `lane` rolled anew for each axis.
};

/// What `angle` is added to.
enum class Course {
    Ahead,    ///< The bearing from the pattern's start to the aim.
    AtAim,    ///< The bearing from the shot's own start to the aim.
    Up,       ///< Nothing: `angle` is the bearing.
    Compass,  ///< As Ahead, and the shots share the circle evenly.
};

struct Volley {
    ShotCount count;
    Sides sides = Sides::Alternate;

    From from = From::Start;
    Roll shiftX;
    Roll shiftY;
    Roll lane;                     ///< To the right of the line to the aim.
    const Orbit* orbit = nullptr;  ///< Puts each shot on it, at its own angle.
    Course course = Course::Ahead;
    Roll angle;

    Roll delay;
    int lifeInstead = 0;  ///< In place of the skill's.
    Roll life;            ///< Added to it.
    float speedInstead = 0;
    Roll speed;
    bool still = false;
    std::optional<Roll> hitWait;  ///< Added to its life: the frames until it can hit.

    bool homing = false;
    Roll turnRate;
    bool turnRateIsCourse = false;  ///< In half degrees.
    Shots spin = Shots::None;
    Shots mirrored = Shots::None;
    Roll twist;  ///< Turns the picture, which some skills then follow.

    int damageDivisor = 1;
    bool noStatus = false;
};

/// What all shots of a pattern share.
struct ShotLook {
    int spriteId = 0;  ///< In place of the skill's.
    float anchorY = 0.5f;
    int opacity = 255;
    int depth = 0;               ///< Other than 0: so far in front of the caster.
    std::optional<int> landing;  ///< It hits only in so many last frames.
};

struct Pattern {
    int skillId = 0;
    ShotLook look;
    std::vector<Volley> volleys;
};

/// One cast, by anyone.
struct Cast {
    Team team = Team::Hero;
    Launch shot;      ///< What each shot starts from: the skill's own values.
    Striker striker;  ///< Unless it is the hero's.
    int level = 0;
    Vec2 caster{0, 0};
    int casterZ = 0;
    Vec2 aim{0, 0};
    int targetUid = 0;
};

/// Chain lightning strikes so many more times, within this reach of its caster.
inline constexpr int kLightningStrikes = 4;
inline constexpr float kLightningReach = 150;

/// What the shots of a skill start from.
Launch shotOf(const SkillObjectOpen& skill, const Blow& blow);

/// Makes the pattern's shots from a point; those that a full list refuses are left out.
void firePattern(World& world, const Pattern& pattern, const Cast& cast, Vec2 start);

/// Where a flying skill's shots start: in the sky for those that fall, else at the caster.
Vec2 startOfFlight(const Cast& cast);

/// Where an area skill bursts: a nova at the caster, else at the aim.
Vec2 centreOfBlast(const Cast& cast);

/// The other four points of the five-pointed star around the caster that has one point at `first`.
std::array<Vec2, 4> starPoints(Vec2 caster, Vec2 first);

/// The six blades that circle a caster, turning the way a figure faces.
const Pattern& orbitingBlades(bool facesRight);

}  // namespace velor
