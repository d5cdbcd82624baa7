// How the skill windows name a group of skills.
#pragma once

#include <string>

#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/strings.h"

namespace velor {

/// "Knight skills", "Kỹ năng Hiệp sĩ": the skills of a tab, a tier or a companion.
inline std::string skillsOf(const PlayerClass& player, Text group) {
    return formatText(player.inLanguage("Kỹ năng %s", "%s skills"), player.getText(group));
}

}  // namespace velor
