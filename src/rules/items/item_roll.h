// What the parts of the item generator share. The rest of the game asks for items through item_generator.h.
#pragma once

#include <functional>
#include <vector>

#include "core/player_class.h"
#include "rules/dice.h"

namespace velor {

using SkillPool = std::vector<const SkillObjectOpen*>;

/// One item in the making.
struct ItemRoll {
    PlayerClass& player;
    Dice dice;
    ItemObject& item;
    int grade = 0;
    int extra = 0;

    CharObject& character() const { return *player.currentChar; }
    const HeroObject& hero() const { return player.hero(); }
    bool isBest() const { return grade == ItemRequest::kBestGrade; }
    /// Some special items are rolled at their plainest for grade 1, and in full for any other.
    bool isPlain() const { return grade == 1; }
    bool isFavoured() const { return character().isfake2; }

    /// The unedited skill definitions that pass the test.
    SkillPool skillsWhere(const std::function<bool(const SkillObjectOpen&)>& passes) const;

    /// Makes up to `attempts` picks, of which some come to nothing, and gives the ids of the skills that were won.
    /// They leave the pool. A rare skill is never won at the first attempt, and seldom later.
    std::vector<int> winSkills(SkillPool& pool, int attempts, bool (*isRare)(const SkillObjectOpen&)) const;
};

// The generators, by the kinds that they serve. Each writes the lines of `roll.item`, and some its upgrade level.

/// Equipment and extra equipment.
void addUpc(const ItemRoll& roll, const ItemObjectOpen& definition);
/// The talismans, attribute charms and companions, on behalf of addUpc().
void addExtraEquipmentLines(const ItemRoll& roll, ItemKind kind);
/// The pet family.
void addUpcPet2144(const ItemRoll& roll);
/// Boxes that hold a set piece.
void addUpc101(const ItemRoll& roll);
/// Materials with lines, and lucky sticks.
void addUpc301_304(const ItemRoll& roll, ItemKind kind);
/// Recipes.
void addUpc400(const ItemRoll& roll);
/// Summons, treasure maps and skill volumes.
void addUpc451_452(const ItemRoll& roll);
/// Keys and the stones for set pieces.
void addUpc460_461(const ItemRoll& roll);

/// A line that raises some class skill; empty when no skill qualifies.
OptionLine rollClassSkillLine(const ItemRoll& roll);

/// The value of an option line after the hero's luck ("may mắn") has had its chance to raise it.
int checkMayman(const Dice& dice, int luck, OptionLine line);

}  // namespace velor
