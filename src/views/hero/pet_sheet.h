// The pet as its windows read it from the lines of its item, and the points that it has to spend.
#pragma once

#include <string_view>
#include <vector>

namespace velor {

struct ItemObject;
struct MonterObjectOpen;
struct PlayerClass;
struct SkillObjectOpen;

/// 0 for an item of the pet's kind that is no real pet.
int petLevel(const ItemObject& pet);
/// The monster in whose shape and name the pet's class appears; null without one.
const MonterObjectOpen* petShape(const PlayerClass& player, const ItemObject& pet);
std::string_view petClassName(const PlayerClass& player, const ItemObject& pet);

/// Whether the check values of the pet and of its derived stats hold.
bool isPetSound(const PlayerClass& player, const ItemObject& pet);

// Attributes

int petPotential(const ItemObject& pet);
int freePetPotential(const ItemObject& pet);
/// `index` is one of `attribute`.
int spentPetPoints(const ItemObject& pet, int index);
/// Spends one point, if there is one. The pet must then be re-sealed.
bool raisePetAttribute(ItemObject& pet, int index);

// Skills

constexpr int kPetSkillCount = 5;

struct PetSkill {
    const SkillObjectOpen* definition;
    int level;
    int bonus;
    int unlockLevel;  ///< The pet level that it still waits for; 0 once it is open.
};

/// The open skills, and after them the next one to open. Empty lines leave no gap.
std::vector<PetSkill> petSkills(const PlayerClass& player, const ItemObject& pet);
int freePetSkillPoints(const ItemObject& pet);
/// Spends one point, if there is one and the skill can take it. The pet must then be re-sealed.
bool raisePetSkill(ItemObject& pet, const SkillObjectOpen& skill);

}  // namespace velor
