// How a property code and its value read on a card.
#pragma once

#include <string>
#include <string_view>

#include "core/records/item_object.h"

namespace velor {

struct PlayerClass;
enum class SkillType : int;

enum class LineFormat {
    Plain,         ///< Defence: 5
    Percent,       ///< Chance: 5%
    Plus,          ///< Damage: +5
    Minus,         ///< Damage: -5
    PlusPercent,   ///< Luck: +5%
    MinusPercent,  ///< Stun time: -5%
    PlusPoints,    ///< Strength: +5 points
    MinusPoints,   ///< Strength: -5 points
    Seconds,       ///< Cooldown: 5 giây
    Bracketed,     ///< Luck (upgrade chance +5%)
    Divisor,       ///< Damage + level/5
    OfDamage,      ///< Absorbs 5% Damage
    LabelOnly,     ///< Not identified yet
    AnySkill,      ///< Skill [?] +5 Level
    SkillLevels,   ///< Skill [Lunge] +5 Level
    SkillPercent,  ///< Skill [Lunge] +5%
    NamesSkill,    ///< Casts [Lunge]
    NamesMonster,  ///< Summon [Wolf]
};

/// The format of an item's option line.
LineFormat checkUpcType(int code);
/// The format of a skill's effect. A curse takes what other skills give.
LineFormat checkUpcType(int code, SkillType type);

/// With a `maximum` above the value, the line gives the range between the two.
std::string lineText(const PlayerClass& player, OptionLine line, LineFormat format, int maximum);
inline std::string lineText(const PlayerClass& player, OptionLine line, LineFormat format) {
    return lineText(player, line, format, line.value);
}

/// Stands for a name that the data do not have: a card may show an item from another player's file.
constexpr std::string_view kUnknownName = "...";

constexpr std::string_view orUnknown(std::string_view name) {
    return name.empty() ? kUnknownName : name;
}

/// For a text id that comes from an item's lines, and so may be any number.
std::string_view textOrUnknown(const PlayerClass& player, int id);

}  // namespace velor
