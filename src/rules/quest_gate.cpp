/*
 * Tells which quests a hero has access to, which of them an NPC is waiting to discuss, and what
 * they reward. The quest table is cut at the first entry out of reach, and the search for an NPC
 * walks only the part before it. The span and pointer returned lead into the player's own table,
 * so they last only as long as it keeps its shape.
 */
#include "rules/quest_gate.h"

#include <algorithm>

#include "core/definitions/static_checks.h"
#include "core/player_class.h"
#include "engine/numbers.h"

namespace velor {
namespace {

constexpr int kQuestsPerTier = 8;
constexpr int kTiers = 3;
/// Added to a reward's item id, it asks for the best rolls.
constexpr int kBestRollBase = 80000;

bool isOutOfReach(const QuestObjectOpen& quest, const HeroObject& hero) {
    // Quests past 8 take tier 1 and those past 16 take tier 2. The last test can ask for exactly 1
    // because tier 0 has already failed.
    return quest.requiredLevel > hero.level || (quest.id > questOfTier(1) && hero.masterTier < 1) ||
           (quest.id > questOfTier(2) && hero.masterTier == 1);
}

bool waitsForTalk(const QuestObjectOpen& quest, const ItemList& bag) {
    using namespace quest_step;
    // A quest to fetch something waits for a talk only once the item is in the bag.
    if (quest.step == kFetching) {
        return std::ranges::any_of(bag, [&](const ItemPtr& item) { return item->itemId == quest.itemToBring; });
    }
    return isOneOf(quest.step, kOffered, kHuntDone, kBossDone, kRewardDue);
}

}  // namespace

std::span<QuestObjectOpen> questsInReach(PlayerClass& player) {
    auto& quests = player.questOpens;
    const auto end =
        std::ranges::find_if(quests, [&](const auto& quest) { return isOutOfReach(quest, player.hero()); });
    return {quests.begin(), end};
}

QuestObjectOpen* pendingQuestOf(PlayerClass& player, int npcId) {
    for (QuestObjectOpen& quest : questsInReach(player)) {
        if (quest.npcId == npcId && waitsForTalk(quest, player.bagItems) && isSealed(quest)) return &quest;
    }
    return nullptr;
}

bool isIntact(const QuestObjectOpen& quest) {
    return isSealed(quest) && quest.recordCk == getRecordCk(quest);
}

int tierGrantedBy(int questId) {
    // Quests 8, 16 and 24 give tiers 1, 2 and 3; 9 and 32 give 0.
    return questId % kQuestsPerTier == 0 && questId <= questOfTier(kTiers) ? questId / kQuestsPerTier : 0;
}

int questOfTier(int tier) {
    return tier * kQuestsPerTier;
}

std::vector<QuestReward> itemRewardsOf(const QuestObjectOpen& quest) {
    std::vector<QuestReward> rewards;
    for (const int code : {quest.rewardItem1, quest.rewardItem2, quest.rewardItem3}) {
        // A code of 80123 means item 123 at the best grade. Codes of 0 or less are empty places.
        if (code > kBestRollBase) {
            rewards.push_back({code - kBestRollBase, ItemRequest::kBestGrade});
        } else if (code > 0) {
            rewards.push_back({code, 0});
        }
    }
    return rewards;
}

}  // namespace velor
