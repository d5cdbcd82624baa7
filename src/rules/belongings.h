// Looking things up among what the character in play owns.
#pragma once

namespace velor {

struct PlayerClass;
struct SkillObject;

/// How many of that item lie in the bag itself, over all their stacks. Those on a working panel do not count.
int countInBag(const PlayerClass& player, int itemId);

/// Null when the hero does not know the skill.
SkillObject* findLearnedSkill(const PlayerClass& player, int skillId);

}  // namespace velor
