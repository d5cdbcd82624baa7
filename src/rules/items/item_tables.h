// What an item of a given definition can roll. The generator draws from these tables, and the cards describe them.
#pragma once

#include <vector>

#include "core/ids/items.h"
#include "core/records/item_object.h"

namespace velor {

class Random;
struct ItemObjectOpen;

/// The highest `roll1` and `roll2`; 0 for a roll that the kind does not have.
struct RollLimits {
    int first = 0;
    int second = 0;
};

/// For an item of that level which is in no set and of no top grade.
RollLimits plainRollLimits(ItemKind kind, int level);
/// What a top grade (level 280 or 300) adds to them; a set piece gets twice as much.
RollLimits topGradeBonus(ItemKind kind);
/// The two together.
RollLimits rollLimits(const ItemObjectOpen& definition);

/// An option line that equipment may have.
struct OptionOdds {
    int code;   ///< prop::kSkill stands for the line of some class skill.
    int value;  ///< The top value.
    float chance;
    bool stepped = false;  ///< The value is any multiple of 4 up to the top.
};

/// The option lines of an equipment kind, from line 1 on. A weapon's are those of a magic one.
std::vector<OptionOdds> possibleOptions(ItemKind kind);

/// Whether a weapon for those classes has physical lines in place of magic ones. One for every class takes a draw.
bool isPhysicalWeapon(int classDigits, Random& random);

/// The lines of a charm with their top values; none for any other item.
std::vector<OptionLine> charmLines(int itemId);

/// The resist that the roll of a plain ring raises, or prop::kNone.
int ringResistCode(int itemId);

// The lines of a box, after the ten that it keeps for its contents
constexpr int kContentIdLine = 11;
constexpr int kContentGradeLine = 12;
constexpr int kSealedLine = 13;

void copyRollsAndOptions(const ItemObject& from, ItemObject& to);
/// Copies what a box keeps of its contents, into the box or out of it: the rolls, the options and the souls.
void copyBoxContent(const ItemObject& from, ItemObject& to);

/// The highest `marker`, its price in honour, of a set piece that boxes and recipes may hold.
constexpr int kMaxDrawnSetPrice = 1000;
/// What a line gem names, in place of a kind, for a line that suits any piece of armour.
constexpr int kAnyArmourKind = 56789;

}  // namespace velor
