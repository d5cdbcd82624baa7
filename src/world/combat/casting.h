#pragma once

namespace velor {

class MonterObject;
class World;
struct SkillObjectOpen;

/// The hero casts a skill and pays for it, or with none makes a plain attack. Without a target it aims at the nearest
/// enemy. False when nothing was cast.
bool beginAtk(World& world, const SkillObjectOpen* skill, int level, MonterObject* target);

/// Fires a timed attack at the nearest enemy: no mana, pose or sound.
void beginAtk50(World& world, const SkillObjectOpen& skill, int level);

}  // namespace velor
