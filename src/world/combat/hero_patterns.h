#pragma once

#include "world/shots/volley.h"

namespace velor {

/// Turns a cast of the hero into its shots, blasts and area hits. A faction's skill works only for its members.
void addFire(World& world, SkillType type, Cast cast);

}  // namespace velor
