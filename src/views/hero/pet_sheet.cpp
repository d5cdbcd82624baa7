/*
 * Reads a pet's level, class, points and skills straight from the lines of its item, and spends
 * points by writing to those lines. Free points are not stored: they are worked out as what the
 * level grants less what the lines already hold. The two raise functions change the item without
 * sealing it, so a caller checks isPetSound() first and reseals after a true result.
 */
#include "views/hero/pet_sheet.h"

#include <array>

#include "core/ids/items.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "rules/stats/pet_stats.h"
#include "save/check_values.h"

namespace velor {
namespace {

constexpr int kPotentialPerLevel = 5;
constexpr std::array<int, kPetSkillCount> kUnlockLevels{30, 50, 70, 90, 90};

// Two attributes share a line, the even index in its code and the odd one in its value: index 3 is
// the value of the second line. As a template it gives a writable reference for a mutable pet and
// a const one otherwise.
template <class Item>
auto& spentOn(Item& pet, int index) {
    auto& line = pet.line(pet_line::kStrengthAgility + index / 2);
    return index % 2 == 0 ? line.code : line.value;
}

}  // namespace

int petLevel(const ItemObject& pet) {
    return pet.itemId == item::kPet ? pet.lineCode(pet_line::kLevel) : 0;
}

const MonterObjectOpen* petShape(const PlayerClass& player, const ItemObject& pet) {
    return pet.itemId == item::kPet ? player.monterOpens.findForeign(raw(petClass(player, pet))) : nullptr;
}

std::string_view petClassName(const PlayerClass& player, const ItemObject& pet) {
    const MonterObjectOpen* shape = petShape(player, pet);
    return shape ? std::string_view(shape->name) : std::string_view();
}

bool isPetSound(const PlayerClass& player, const ItemObject& pet) {
    // Both must hold: the seal of the item for the current character, and the stored check value
    // against one computed afresh.
    return isSealed(pet, *player.currentChar) && player.petUpcCk == getUpcPetCk(player);
}

int petPotential(const ItemObject& pet) {
    // Level 20 grants 100 points.
    return petLevel(pet) * kPotentialPerLevel;
}

int freePetPotential(const ItemObject& pet) {
    int free = petPotential(pet);
    for (int index = 0; index < attribute::kCount; ++index) free -= spentOn(pet, index);
    return free;
}

int spentPetPoints(const ItemObject& pet, int index) {
    return spentOn(pet, index);
}

bool raisePetAttribute(ItemObject& pet, int index) {
    if (freePetPotential(pet) < 1) return false;
    ++spentOn(pet, index);
    return true;
}

std::vector<PetSkill> petSkills(const PlayerClass& player, const ItemObject& pet) {
    std::vector<PetSkill> skills;
    int line = pet_line::kMainSkill;
    for (const int unlockLevel : kUnlockLevels) {
        // At pet level 60 the lines for 30 and 50 are open and the one for 70 is listed as locked,
        // then the loop ends.
        const bool isOpen = petLevel(pet) >= unlockLevel;
        const SkillObjectOpen* definition = player.skillOpens.findForeign(pet.lineCode(line));
        if (definition && isSealed(*definition)) {
            skills.push_back(
                isOpen ? PetSkill{definition, pet.lineValue(line), player.petStats[pet_stat::skillBonusOf(line)], 0}
                       : PetSkill{definition, 0, 0, unlockLevel});
        }
        // Stops after the first locked line even if it held no valid skill, so at most one locked
        // entry is returned, and it comes last.
        if (!isOpen) break;
        ++line;
    }
    return skills;
}

int freePetSkillPoints(const ItemObject& pet) {
    // One point per pet level. Only levels stored in the lines count against it, not bonuses:
    // level 40 with skills at 10 and 5 leaves 25.
    int free = petLevel(pet);
    for (int line = pet_line::kMainSkill; line <= pet_line::kLastPassive; ++line) free -= pet.lineValue(line);
    return free;
}

bool raisePetSkill(ItemObject& pet, const SkillObjectOpen& skill) {
    if (freePetSkillPoints(pet) < 1 || !isSealed(skill)) return false;
    for (int line = pet_line::kMainSkill; line <= pet_line::kLastPassive; ++line) {
        // A line already at its maximum is passed over, so if the same skill stood on two lines
        // the later one could still take the point.
        if (pet.lineCode(line) != skill.id || pet.lineValue(line) >= skill.maxLevel) continue;
        ++pet.lineValue(line);
        return true;
    }
    return false;
}

}  // namespace velor
