#include "scene/services/quests.h"

namespace velor {

// PENDING(quest progress): every operation of this file.

bool openQuest(city& /*scene*/, int /*npcId*/) {
    return false;
}

void updateQuest(city& /*scene*/, int /*questId*/) {}

void countQuestKill(city& /*scene*/, int /*monsterKind*/) {}

}  // namespace velor
