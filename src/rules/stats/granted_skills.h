// Skills that come with what is worn, and last until the next full recomputation of the hero.
#pragma once

#include <optional>

namespace velor {

struct ItemObject;
struct PlayerClass;

struct SkillGrant {
    int skillId;
    int level;
};

/// Appends the skill to the learned ones, still unsealed.
void addSkillTo(PlayerClass& player, SkillGrant grant);

/// A companion or mount gives this many of its lines, from line 1 on, to its wearer.
constexpr int kCompanionBonusLines = 6;

/// Notes which companion and which mount the item brings; gives the mount's skill, if it has one.
std::optional<SkillGrant> wearCompanion(PlayerClass& player, const ItemObject& item);

/// The skill of a relic that has been identified.
std::optional<SkillGrant> relicSkill(const ItemObject& relic);

}  // namespace velor
