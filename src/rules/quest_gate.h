// Which quests are open to the hero, and which of them wait for an NPC.
#pragma once

#include <span>
#include <vector>

namespace velor {

struct PlayerClass;
struct QuestObjectOpen;

/// The values of a quest's `step`.
namespace quest_step {
constexpr int kOffered = 1;
constexpr int kHunting = 2;
constexpr int kHuntDone = 3;
constexpr int kHuntingBoss = 4;
constexpr int kBossDone = 5;
constexpr int kFetching = 6;
constexpr int kRewardDue = 99;
constexpr int kCompleted = 100;
}  // namespace quest_step

/// The quests in their order, up to the first that the hero's level or master tier does not allow yet. The bake keeps
/// the quest table in the order of its ids, which is the order that the gate and a map's first quest go by.
std::span<QuestObjectOpen> questsInReach(PlayerClass& player);

/// The first of those whose next step is a talk with that NPC; null when there is none.
QuestObjectOpen* pendingQuestOf(PlayerClass& player, int npcId);

/// Whether the check values of its progress and of its rewards both hold.
bool isIntact(const QuestObjectOpen& quest);

/// The master tier that completing the quest grants; 0 for most.
int tierGrantedBy(int questId);
/// The quest that grants the tier.
int questOfTier(int tier);

struct QuestReward {
    int itemId;
    int grade;  ///< For the item generator.
};

std::vector<QuestReward> itemRewardsOf(const QuestObjectOpen& quest);

}  // namespace velor
