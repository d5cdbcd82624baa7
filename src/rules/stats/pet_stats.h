#pragma once

#include <cstddef>

#include "core/check_value.h"
#include "core/ids/heroes.h"
#include "core/records/item_object.h"

namespace velor {

struct PlayerClass;

/// From this level on a pet follows the hero, and has its window.
constexpr int kPetFightingLevel = 30;
constexpr int kPetMaxLevel = 90;

/// The lines in which the pet's item keeps the pet itself.
namespace pet_line {
constexpr int kLevel = 1;            ///< The code is its level, the value its experience.
constexpr int kStrengthAgility = 2;  ///< Spent points, in code and value.
constexpr int kVitalityEnergy = 3;
constexpr int kMainSkill = 4;  ///< From here on, a skill's id and its level.
constexpr int kFirstPassive = 5;
constexpr int kLastPassive = 8;
}  // namespace pet_line

/// Indices into PlayerClass::petStats.
namespace pet_stat {
constexpr std::size_t kDamage = 0;
constexpr std::size_t kHp = 1;
constexpr std::size_t kDefence = 2;
constexpr std::size_t kFirstResist = 3;  ///< The five elements, in their order.
constexpr std::size_t kOtherResist = 8;
constexpr std::size_t kStatusChance = 9;
constexpr std::size_t kStatusTime = 10;
constexpr std::size_t kMoveSpeed = 11;
constexpr std::size_t kAttackSpeed = 12;
constexpr std::size_t kHpOnKill = 13;
constexpr std::size_t kHpRegen = 14;
constexpr std::size_t kToughness = 15;
constexpr std::size_t kPowerStrikeChance = 16;
constexpr std::size_t kReflect = 17;
constexpr std::size_t kHitRating = 18;
constexpr std::size_t kEvasion = 19;
constexpr std::size_t kFirstAttribute = 20;  ///< The points that items add to the four attributes.
constexpr std::size_t kFirstSkillBonus = 24;

/// The bonus levels of the skill in that line of the pet's item.
constexpr std::size_t skillBonusOf(int line) {
    return kFirstSkillBonus + static_cast<std::size_t>(line - pet_line::kMainSkill);
}
}  // namespace pet_stat

/// Null also when an edited item or definition comes before the pet.
ItemPtr findWornPet(const PlayerClass& player);

/// The last digit of its main skill's class code, which decides what it may wear; None without a main skill.
HeroClass petClass(const PlayerClass& player, const ItemObject& pet);

/// The pet's level from which the passive skill in that line works.
int petLevelForPassive(int line);

/// Whether the pet's damage grows with strength and physical lines, rather than with energy and elemental ones.
bool petPlainAttack(const PlayerClass& player, const ItemObject& pet);

/// Derives the stats of the worn pet afresh, seals them and gives that seal; without a pet they are all 0.
/// An edited definition ends the work early, and leaves stats that fail their next check.
CheckValue updatePetUpc(PlayerClass& player);

}  // namespace velor
