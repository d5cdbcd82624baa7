/*
 * Does the bot's business in town straight on the player's data and the game. buySupplies reads
 * the potion stock that startAutoPlay sets, so auto-play has to be switched on first for that
 * amount. followQuests and huntingGround go together: the one moves quests to their next step, the
 * other reads those steps to say where to fight.
 */
#include "balance/errands.h"

#include <algorithm>

#include "core/definitions/static_checks.h"
#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "rules/belongings.h"
#include "rules/quest_gate.h"
#include "scene/city.h"
#include "scene/services/quests.h"
#include "views/misc/achievements/archi_rewards.h"
#include "views/world/shop_catalogue.h"

namespace velor {
namespace {

void buyUpTo(city& scene, int itemId, int stock) {
    PlayerClass& player = scene.player();
    const int price = unitPrice(*player.itemOpens.find(itemId), ShopKind::Potions);
    // The smaller of what is missing and what the gold buys: 5 missing with 250 gold at 100 each
    // gives 2. A bag that is full enough gives 0 or less, and nothing is bought.
    const int count = std::min(stock - countInBag(player, itemId), scene.character().gold / price);
    // Paid only once the items have been made.
    if (count > 0 && scene.game().newItem(itemId, count)) scene.game().pay(WalletKind::Gold, count * price);
}

}  // namespace

void startAutoPlay(city& scene) {
    PlayerClass& player = scene.player();
    player.autoPlay = player.autoOption1 = player.autoOption2 = player.autoOption3 = true;
    player.autoOption4 = player.autoOption5 = player.autoOption6 = player.autoOption8 = true;
    player.autoC1 = player.autoC2 = kMaxStack;
    scene.actionDelegate(Action::AutoPlay, AutoPlayChoice::Switched);
}

void buySupplies(city& scene) {
    // Scrolls come first, so that potions cannot use up the gold for them.
    buyUpTo(scene, item::kReturnScroll, 2);
    buyUpTo(scene, item::kLargeHpPotion, scene.player().autoC1);
    buyUpTo(scene, item::kLargeMpPotion, scene.player().autoC2);
    scene.actionDelegate(Action::RefreshRing, RingPart::Consumables);
}

void claimAchievements(city& scene) {
    PlayerClass& player = scene.player();
    for (ArchiObjectOpen& achievement : player.archiOpens) {
        if (!achievement.isDone || achievement.isTaken) continue;
        for (const int code : achievement.values) {
            if (const ItemObjectOpen* reward = rewardOf(player, code)) makeReward(scene.game(), *reward);
        }
        scene.game().earn(WalletKind::Gold, achievement.gValue);
        achievement.isTaken = true;
        reseal(achievement);
    }
}

bool followQuests(city& scene) {
    bool movedOn = false;
    for (const QuestObjectOpen& quest : questsInReach(scene.player())) {
        // Compared by address: of several quests with one npcId, only the pending one moves on.
        if (pendingQuestOf(scene.player(), quest.npcId) != &quest) continue;
        const int step = quest.step;
        updateQuest(scene, quest.id);
        scene.actionDelegate(Action::CloseWindows, CloseMode::All);
        movedOn |= quest.step != step;
    }
    return movedOn;
}

int huntingGround(city& scene) {
    PlayerClass& player = scene.player();
    for (const QuestObjectOpen& quest : questsInReach(player)) {
        if (isOneOf(quest.step, quest_step::kHunting, quest_step::kHuntingBoss, quest_step::kFetching))
            return quest.mapId;
    }
    const WorldObject* best = nullptr;
    for (const WorldObject& node : player.worldObjects) {
        if (node.nodeType != maptype::kField || node.requiredLevel > player.hero().level) continue;
        // Of equal levels the first is kept. A hero of level 34 with fields at 10, 30 and 40 gets
        // the one at 30.
        if (!best || node.requiredLevel > best->requiredLevel) best = &node;
    }
    return best->id;
}

}  // namespace velor
