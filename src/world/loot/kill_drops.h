#pragma once

#include "engine/geometry.h"

namespace velor {

class MonterObject;
class World;

/// From a victim to where its gold and potions fall.
inline constexpr Vec2 kDropOffset{0, -50};

/// Rolls what a victim leaves behind; auto-play may take each item at once, and may go to town over a full bag.
void dropLoot(World& world, const MonterObject& victim);

}  // namespace velor
