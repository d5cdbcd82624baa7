// The items that reset the hero, the pet or the class.
#pragma once

#include "core/ids/dialogs.h"
#include "scene/services/npc/phrase.h"

namespace velor {

class city;

/// What taking back the master skill points is called, on the NPC's row and afterwards in the chat.
inline constexpr Bilingual kMasterSkillsReset{"Tẩy kỹ năng Tông sư", "Reset master skills"};

/// The player has confirmed the use of the item of that kind.
void useRebirthItem(city& scene, RebirthKind kind);

}  // namespace velor
