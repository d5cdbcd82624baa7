#pragma once

#include <array>
#include <string>

#include "core/check_value.h"

namespace velor {

enum class SkillType : int;  // core/ids/skills.h

/// One effect of a skill: a property code and how its value grows with the skill's level.
struct SkillEffect {
    int code = 0;
    int base = 0;
    int perLevel = 0;
};

/// A skill, as the data files define it.
struct SkillObjectOpen {
    int id = 0;
    int classCode = 0;  ///< Who may learn it (see class_code).
    int requiredLevel = 0;
    int maxLevel = 0;
    SkillType skillType{};
    std::string name;
    std::string description;
    std::array<SkillEffect, 4> effects{};
    int oValue = 0;
    int jValue = 0;
    int cooldown = 0;  ///< Seconds.
    int range = 0;     ///< Points.
    int eValue = 0;    ///< How long its effect lasts.
    float sValue = 0;
    int treeColumn = 0;  ///< -1 when it is not in the skill tree.
    CheckValue staticCk = 0;

    // State of the character in play
    int cooldownLeft = 0;
    int bonusStamp = 0;  ///< `bonusLevels` counts only while this equals PlayerClass::setStamp.
    int bonusLevels = 0;
};

}  // namespace velor
