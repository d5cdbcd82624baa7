// Blows that fall on everyone around a point. Each goes round its victims, in list order, until its hits are used up:
// a lone victim takes them all, and a miss counts.
#pragma once

#include "world/shots/projectiles.h"

namespace velor {

/// The hero's blast.
void checkSkillNo(World& world, const Blow& blow, Vec2 centre, float radius, int maxHits);

/// A monster's or an ally's blow or blast. An enemy's falls on the allies, and what is left of it on the hero. True
/// ends the frame.
bool checkSkillNo2(World& world, Team team, const Blow& blow, const Striker& striker, Vec2 centre, int maxHits);

/// An enemy's blast, on the hero alone. True ends the frame.
bool checkNoToMyhero(World& world, const Blow& blow, const Striker& striker, Vec2 centre, int hits);

}  // namespace velor
