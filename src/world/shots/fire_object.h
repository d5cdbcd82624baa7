// The records of everything that flies. Their times count frames, and their speeds are points per frame.
#pragma once

#include "core/ids/skills.h"
#include "engine/nodes/sprite.h"

namespace velor {

/// What an attack does to whom it reaches.
struct Blow {
    int damage = 0;
    Element elementCode = Element::Neutral;
    int effectValue = 0;  ///< Percent added to the victim's chance of suffering the element's status.
};

/// The monster or ally behind a blow. It may be gone by the time the blow lands.
struct Striker {
    int ownerUid = 0;
    int hitRating = 0;
    int critChance = 0;
};

/// A decoration that touches nothing.
struct FireNoneObject : Sprite {
    using Sprite::Sprite;

    int lifeFrames = 0;
    Vec2 velocity{0, 0};

    void drift() { setPosition(position() + velocity); }
};

/// A spark that deals no damage but may lay a status ("hiệu ứng") on whom it touches.
struct FireHieuungObject : FireNoneObject {
    using FireNoneObject::FireNoneObject;

    int statusKind = 0;   ///< An Element, or skill::kBossCurse.
    int statusValue = 0;  ///< As Blow::effectValue.
    int hitCooldown = 0;
    int hitsLeft = 0;
};

/// A shot of the hero. Its rotation is its heading.
struct FireObject : FireNoneObject {
    using FireNoneObject::FireNoneObject;

    /// The `turnRate` of a converging shot that flies straight.
    static constexpr int kNeverTurns = 9999;

    int skillId = 0;
    Blow blow;
    int delayFrames = 0;  ///< Until it appears.
    int hitCooldown = 0;  ///< Until it may hit; a falling shot starts with nearly its whole life.
    int hitsLeft = 0;
    int homingUid = 0;      ///< The actor that it turns to once it is near; 0 none.
    int turnRate = 0;       ///< Steers it, in a way that depends on the skill (shot_motion.cpp).
    bool spinFlag = false;  ///< Which way it curves.
};

/// A shot of a monster or an ally.
struct FireObject2 : FireObject {
    using FireObject::FireObject;

    Striker striker;
    Vec2 launchPoint{0, 0};  ///< What an orbiting shot circles.
};

}  // namespace velor
