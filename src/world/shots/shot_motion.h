// How the shots of each skill fly once they are launched, and what they set off on the way and at the end.
#pragma once

#include "world/shots/fire_object.h"

namespace velor {

class World;

/// A blast that a shot sets off where it is.
struct Burst {
    int type = 0;      ///< 0 for none.
    float radius = 0;  ///< Within which the hero's shot does damage; 0 when it is only for show.
    int damageFactor = 1;
    float lift = 0;
};

/// Moves the shot by one frame, whose count it has already lost; an orbiting one circles `centre`.
Burst moveShot(World& world, FireObject& shot, Vec2 centre, bool ofHero);

/// What a shot whose time is up leaves behind.
Burst lastBurst(const FireObject& shot);

/// A piece of wall whose time is up sets off forwards, once. True when the shot lives on.
bool renewShot(World& world, FireObject& shot);

/// Turns the shot to the actor that it seeks, once that is near.
void homeOn(World& world, FireObject& shot, int uid, Vec2 position);

}  // namespace velor
