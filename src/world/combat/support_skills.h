// The skills that shoot nothing. Their mana is already paid.
#pragma once

#include "core/ids/skills.h"

namespace velor {

class MonterObject;
class World;
struct SkillObjectOpen;

void addBuff(World& world, const SkillObjectOpen& skill, int level);

/// A curse ("bùa") on the enemies around the target, or around the nearest enemy.
void addBua(World& world, const SkillObjectOpen& skill, int level, MonterObject* target);

/// A summon ("triệu hồi"), in place of the last one of its kind.
void addTrieuhoi(World& world, const SkillObjectOpen& skill, int level);

/// Shows the hero's aura ("vòng sáng"), or with null takes it away, and recomputes the hero.
void beginVongsang(World& world, const SkillObjectOpen* aura);

/// Gives the passive skills that wait for this event their chance of release ("phóng thích").
void addPhongthich50_55(World& world, SkillType event);

}  // namespace velor
