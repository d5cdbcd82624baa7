// Looking things up among what the character in play owns.
#pragma once

#include "core/records/item_object.h"

namespace velor {

struct PlayerClass;
struct SkillObject;
struct SkillObjectOpen;

/// How many of that item lie in the bag itself, over all their stacks. Those on a working panel do not count.
int countInBag(const PlayerClass& player, int itemId);

/// The records of that item in the bag itself, in the bag's order.
ItemList allInBag(const PlayerClass& player, int itemId);
/// The first of them, or null.
ItemPtr findInBag(const PlayerClass& player, int itemId);
/// The first of them whose check values hold, or null.
ItemPtr findSealedInBag(const PlayerClass& player, int itemId);
/// The first key in the bag to the chests of that map, or null.
ItemPtr findChestKey(const PlayerClass& player, int mapId);

/// Null when the hero does not know the skill.
SkillObject* findLearnedSkill(const PlayerClass& player, int skillId);

/// The aura skill on the button that an aura works from; null when that button holds none.
const SkillObjectOpen* heldAura(const PlayerClass& player);

}  // namespace velor
