// How the hero stands and aims when it casts.
#pragma once

#include "engine/geometry.h"

namespace velor {

class MonterObject;
class World;

struct Aim {
    Vec2 point{0, 0};
    int targetUid = 0;  ///< 0 for none.
};

/// Stops the hero, who swings its weapon to that sound.
void strikePose(World& world, const char* sound);

/// Turns the hero to the target, and aims at it or as far towards it as `reach` goes.
Aim aimAt(World& world, const MonterObject& target, float reach);

/// Aims at the nearest enemy, or straight ahead when there is none.
Aim searchPossAttack(World& world, float reach);

}  // namespace velor
