#include "rules/quest_gate.h"

#include <algorithm>

#include "core/definitions/static_checks.h"
#include "core/player_class.h"
#include "engine/numbers.h"

namespace velor {
namespace {

constexpr int kFirstQuestOfTier1 = 9;
constexpr int kFirstQuestOfTier2 = 17;

bool isOutOfReach(const QuestObjectOpen& quest, const HeroObject& hero) {
    return quest.requiredLevel > hero.level || (quest.id >= kFirstQuestOfTier1 && hero.masterTier < 1) ||
           (quest.id >= kFirstQuestOfTier2 && hero.masterTier == 1);
}

bool waitsForTalk(const QuestObjectOpen& quest, const ItemList& bag) {
    using namespace quest_step;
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

}  // namespace velor
