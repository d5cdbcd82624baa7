/*
 * Moves actors by giving their bodies a fresh impulse, and keeps the facing, the walking movement
 * and the hero's wing in line with it. `heroMoveTo` steers to a point, `heroMoveAngle` along a
 * heading and `heroMove` on a random stroll. The first and last play no movement themselves;
 * `walkHeroTo` starts it for the hero.
 */
#include <cmath>

#include "core/player_class.h"
#include "engine/nodes/armature.h"
#include "engine/random.h"
#include "world/map_class.h"

namespace velor {
namespace {

/// A heading turns clockwise from the right.
Vec2 toward(float heading) {
    // The y of the map grows upwards, so a clockwise heading needs the minus: 90 degrees gives (0,
    // -1), straight down.
    return {std::cos(heading), -std::sin(heading)};
}

/// A heading in degrees for a stroll. Near an edge it leads back towards the middle.
float strollHeading(Vec2 at, Vec2 mapSize, float draw) {
    constexpr float kEdge = 150;
    const bool low = at.y < mapSize.y / 2;
    const bool left = at.x < mapSize.x / 2;
    const float within = 45 * draw;
    // Low on the left edge this gives -45 to 0, up and to the right; higher up it gives 0 to 45,
    // down and to the right. The side edges are tested first and so decide the corners.
    if (at.x < kEdge) return within - (low ? 45 : 0);
    if (at.x > mapSize.x - kEdge) return within + (low ? 180 : 135);
    if (at.y < kEdge) return within + (left ? 270 : 225);
    if (at.y > mapSize.y - kEdge) return within + (left ? 45 : 90);
    return 360 * draw;
}

/// Where the wing sits on a hero who faces left, and how far it trails on the move; mirrored for one who faces right.
struct WingSeat {
    float offset;
    float trail;
};

WingSeat wingSeatOf(HeroClass heroClass) {
    switch (heroClass) {
        case HeroClass::Archer:
        case HeroClass::Summoner: return {-1, -3};
        case HeroClass::Spellblade: return {0, -5};
        default: return {2, -5};
    }
}

}  // namespace

float MapClass::speedOf(const MonterObject& actor) const {
    const bool slowed = actor.statusType == Element::Ice;
    // A `moveSpeed` of 600 gives 0.6, or 0.5 under ice.
    if (actor.side != Side::Hero) return static_cast<float>(actor.moveSpeed) / (slowed ? 1200 : 1000);
    if (running && !slowed) return player_.moveRate;
    // A slowed hero who runs is as fast as an unslowed one who walks; slowed and walking, he has
    // half of `moveRate`.
    return !running && slowed ? player_.moveRate * 0.5f : player_.moveRate / 1.5f;
}

void MapClass::heroMoveTo(MonterObject& actor, Vec2 target) {
    const Vec2 at = actor.position();
    actor.heading = std::atan2(at.y - target.y, target.x - at.x);
    actor.push(toward(actor.heading) * speedOf(actor));
    actor.moving = true;
    actor.face(target.x > at.x);
}

void MapClass::heroMoveAngle(MonterObject& actor, float heading) {
    if (actor.isHeld()) return actor.halt();

    const Vec2 impulse = toward(heading) * speedOf(actor);
    actor.heading = heading;
    actor.push(impulse);
    // Played only on setting off, since each call starts the movement again from its first frame.
    if (!actor.moving) changeAnimationEp(walkerOf(actor), movement::kMove, true);
    actor.moving = true;
    actor.face(impulse.x > 0);
    if (actor.side == Side::Hero) reWing();
}

void MapClass::heroMove(MonterObject& actor) {
    actor.heading = strollHeading(actor.position(), size(), random_.unit()) * kRadiansPerDegree;
    // Larger divisors than in `speedOf`, so a stroll is slower than a chase.
    const float speed = static_cast<float>(actor.moveSpeed) / (actor.statusType == Element::Ice ? 1300 : 1100);
    const Vec2 impulse = toward(actor.heading) * speed;
    actor.push(impulse);
    actor.moving = true;
    actor.face(impulse.x >= 0);
}

Armature& MapClass::walkerOf(MonterObject& actor) const {
    Armature* mount = actor.side == Side::Hero ? mountArmature : nullptr;
    return mount ? *mount : *actor.armature;
}

void MapClass::walkHeroTo(Vec2 target) {
    walkTarget = target;
    // Has to be tested before `heroMoveTo`, which sets `moving`.
    if (!heroActor->moving) changeAnimationEp(walkerOf(*heroActor), movement::kMove, true);
    heroMoveTo(*heroActor, target);
    reWing();
}

void MapClass::standHero() {
    heroActor->halt();
    changeAnimationEp(walkerOf(*heroActor), movement::kStand, true);
    reWing();
}

// Reads the facing and `moving`, so it must run after both are set.
void MapClass::reWing() {
    Node* wing = wingNode.get();
    if (!wing) return;

    const float side = heroActor->facesRight() ? -1 : 1;
    // Taking the absolute value first keeps repeated calls from flipping the wing back and forth.
    wing->setScaleX(-side * std::abs(wing->scale().x));
    if (player_.mountOn) return;
    const WingSeat seat = wingSeatOf(player_.hero().heroClass);
    // An archer's wing on the move sits at 40 - 4 = 36 when he faces left and at 44 when he faces
    // right.
    wing->setX(MonterObject::kBoxSize / 2 + side * (seat.offset + (heroActor->moving ? seat.trail : 0)));
}

}  // namespace velor
