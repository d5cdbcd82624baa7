// How talks and kills advance the quests.
#pragma once

namespace velor {

class city;

/// Takes the first quest step that waits at this NPC; false when there is none.
bool openQuest(city& scene, int npcId);
/// Advances the quest as a talk with its NPC does.
void updateQuest(city& scene, int questId);
/// Counts a kill towards the quest of the current map.
void countQuestKill(city& scene, int monsterKind);

}  // namespace velor
