/*
 * Moves quests forward, from two sides: talking to the NPC and killing monsters. A quest goes from
 * offered to hunting, then through a boss and an item to fetch if it has them, to the reward and
 * to completed. Talks enter through openQuest or updateQuest, kills through countQuestKill; they
 * verify the character and skip work on a quest whose seal is broken. Each change of step has to
 * be followed by a new seal, because the next call tests it.
 */
#include "scene/services/quests.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/definitions/static_checks.h"
#include "core/gameplay_delegate.h"
#include "core/ids/skills.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "engine/strings.h"
#include "rules/bag_grid.h"
#include "rules/dice.h"
#include "rules/quest_gate.h"
#include "rules/skill_points.h"
#include "save/save_game.h"
#include "scene/city.h"
#include "scene/windows/npc_windows.h"
#include "scene/windows/window_stack.h"
#include "views/world_popup.h"
#include "world/world.h"

namespace velor {
namespace {

using namespace quest_step;

constexpr int kCellsForReward = 5;
// Rolled per kill while fetching: 0.02 is one find in 50 kills on average.
constexpr float kQuestItemChance = 0.02f;

// With an empty quest list the verification is not run at all.
bool mayAdvanceQuests(city& scene) {
    return !scene.player().questOpens.empty() && scene.verifyCharacter("kill 4", "....Check data (6)....");
}

// The seal comes before the save, so that what is stored carries the seal of its new values.
void sealAndSave(World& world, QuestObjectOpen& quest) {
    reseal(quest);
    world.hub.actionDelegate(Action::SaveAll);
}

void flashAtHero(World& world) {
    world.map.addEffChar(MapClass::kArrivalEffect, world.map.heroActor->position());
}

void toastAbout(const World& world, Text first, Text second, std::string_view questName) {
    world.toast(formatText("%s %s [%s]", world.text(first), world.text(second), questName));
}

// The message names the step just finished, so it is built before the step is overwritten.
void finishStep(const World& world, QuestObjectOpen& quest, int nextStep) {
    world.toast(
        formatText("%s %s %d [%s]", world.text(Text::Finished), world.text(Text::Step), quest.step, quest.name));
    quest.step = nextStep;
}

std::string bossLine(const World& world, const QuestObjectOpen& quest) {
    return formatText("%s [%s]", world.text(Text::Defeat), world.monsterName(quest.bossId));
}

std::string itemLine(const World& world, const QuestObjectOpen& quest) {
    return formatText("%s [%s]", world.text(Text::Find), world.itemName(quest.itemToBring));
}

ItemPtr findQuestItem(const World& world, const QuestObjectOpen& quest) {
    const ItemList& bag = world.player.bagItems;
    const auto found =
        std::ranges::find_if(bag, [&](const ItemPtr& item) { return item->itemId == quest.itemToBring; });
    return found != bag.end() ? *found : nullptr;
}

void giveItem(World& world, int itemId, int grade = 0) {
    const ItemPtr item = world.game.newItem(itemId, {.grade = grade});
    // No item was made, so there is nothing to announce or to add.
    if (!item) return;
    world.hub.actionDelegate(Action::BagItemAdded, item->idrd);
    world.hub.openChat(*item);
}

// Talks

void accept(const World& world, QuestObjectOpen& quest) {
    // A quest that grants tier 2 needs tier 1. A hero at tier 0 is told the name of the quest for
    // tier 1, and this quest stays offered.
    const int tierNeeded = tierGrantedBy(quest.id) - 1;
    if (world.hero().masterTier < tierNeeded) {
        const std::string_view promotion = nameIn(world.player.questOpens, questOfTier(tierNeeded));
        return toastAbout(world, Text::FirstComplete, Text::Promotion, promotion);
    }
    toastAbout(world, Text::Received, Text::Quest, quest.name);
    quest.step = kHunting;
}

// Reached after the hunt and after the boss. The first test lets only a finished hunt lead to the
// boss, so a finished boss moves on to the item or the reward; an id of 0 means that the quest has
// no such part.
void takeReport(const World& world, QuestObjectOpen& quest) {
    if (quest.step == kHuntDone && quest.bossId != 0) {
        quest.step = kHuntingBoss;
        world.toast(bossLine(world, quest));
    } else if (quest.itemToBring != 0) {
        quest.step = kFetching;
        world.toast(itemLine(world, quest));
    } else {
        quest.step = kRewardDue;
    }
}

void takeItem(World& world, QuestObjectOpen& quest) {
    const ItemPtr item = findQuestItem(world, quest);
    if (!item) {
        return world.toast(formatText("%s [%s] %s [%s]", world.text(Text::Find), world.itemName(quest.itemToBring),
                                      world.text(Text::Place), world.mapName(quest.mapId)));
    }
    // An item without a valid seal is not accepted: it stays in the bag and the step does not
    // change.
    if (!world.game.isSealed(*item)) return;
    world.removeFromBag(item);
    finishStep(world, quest, kRewardDue);
}

/// Every master skill starts anew at level 0.
void teachMasterSkills(PlayerClass& player) {
    // A skill whose definition is not found is kept, since its class cannot be told.
    std::erase_if(player.learnedSkills, [&](const SkillPtr& skill) {
        const SkillObjectOpen* definition = player.skillOpens.find(skill->skillId);
        return definition && class_code::isMaster(definition->classCode);
    });
    grantMasterSkills(player);
}

void promote(World& world, int tier) {
    // Kept in a variable because masterTier changes below, after which the same test would fail.
    // Only the very next tier counts: tier 3 does nothing for a hero at tier 1.
    const bool isNextTier = world.hero().masterTier == tier - 1;
    if (isNextTier) {
        world.hero().masterTier = tier;
        world.game.resealCharacter();
        flashAtHero(world);
        // Indexed by tier - 1, so tiers 1 to 3 are covered; a further tier needs a further line.
        constexpr std::array kPromotionLines{"%s %s 1", "%s %s 2", "%s %s 3"};
        world.say(ChatColour::Yellow, formatText(kPromotionLines[static_cast<std::size_t>(tier - 1)],
                                                 world.text(Text::Promotion), world.text(Text::Level)));
    }
    // Each tier is also the id of its achievement.
    if (isNextTier || tier == 1) world.game.checkArchi(tier, true, true);
    if (isNextTier && tier == kTierOfMasterSkills) {
        teachMasterSkills(world.player);
        world.hub.updateHeroUpc(true);
    }
}

/// Whether every reward item finds room in the bag, taken in the order in which they are given.
bool rewardsFit(const World& world, const std::vector<QuestReward>& rewards) {
    std::vector<int> itemIds;
    for (const QuestReward& reward : rewards) itemIds.push_back(reward.itemId);
    return fitsInBag(world.player, itemIds);
}

void grantReward(World& world, QuestObjectOpen& quest) {
    // A fixed minimum, asked for even when the quest gives fewer items. On this and the next
    // refusal the step stays at the reward, so the hero can make room and come back.
    if (freeBagCells(world.player) < kCellsForReward) {
        return world.toast(formatText("%s: %d", world.text(Text::FreeCellsNeeded), kCellsForReward));
    }
    // Free cells may still lie apart, so each reward is placed in a trial first: none is lost to a full bag.
    const std::vector<QuestReward> rewards = itemRewardsOf(quest);
    if (!rewardsFit(world, rewards)) return world.toast(world.text(Text::BagFull));
    toastAbout(world, Text::Completed, Text::Quest, quest.name);
    // The gate of play compares the tally with the completed quests, so they change before anything can save.
    quest.step = kCompleted;
    reseal(quest);
    // Raised once per completed quest, and the character is sealed again right after, as its data
    // has changed.
    world.character().cqt += CharObject::kCqtPerQuest;
    world.game.resealCharacter();

    if (const int tier = tierGrantedBy(quest.id); tier > 0) promote(world, tier);
    if (world.hasLeft()) return;
    for (const QuestReward& reward : rewards) giveItem(world, reward.itemId, reward.grade);
    if (!world.game.earn(WalletKind::Gold, quest.goldReward)) return;
    world.hub.actionDelegate(Action::RefreshRing, RingPart::Consumables);
    world.hub.actionDelegate(Action::CloseWindows, CloseMode::All);
}

void talk(World& world, QuestObjectOpen& quest) {
    // While a hunt for monsters or the boss is under way, talking changes nothing.
    switch (quest.step) {
        case kOffered: return accept(world, quest);
        case kHuntDone:
        case kBossDone: return takeReport(world, quest);
        case kFetching: return takeItem(world, quest);
        case kRewardDue: return grantReward(world, quest);
        default: return;
    }
}

// Kills

void countKill(World& world, QuestObjectOpen& quest, int monsterKind) {
    // With 10 kills needed, the tenth finishes the step: to the report if a boss or an item
    // follows, otherwise straight to the reward.
    if (quest.step == kHunting && monsterKind == quest.monsterId) {
        ++quest.killCount;
        world.say(ChatColour::Magenta,
                  formatText("%s: %d/%d", world.monsterName(monsterKind), quest.killCount, quest.killsNeeded));
        const bool hasMoreToDo = quest.bossId != 0 || quest.itemToBring != 0;
        if (quest.killCount >= quest.killsNeeded) finishStep(world, quest, hasMoreToDo ? kHuntDone : kRewardDue);
        sealAndSave(world, quest);
    } else if (quest.step == kHuntingBoss && monsterKind == quest.bossId) {
        world.say(ChatColour::Magenta, bossLine(world, quest));
        finishStep(world, quest, quest.itemToBring != 0 ? kBossDone : kRewardDue);
        sealAndSave(world, quest);
    } else if (quest.step == kFetching && Dice(world.random).happens(kQuestItemChance)) {
        // One copy in the bag is enough, so a lucky roll gives nothing more. The step changes only
        // when the item is handed over.
        if (!findQuestItem(world, quest)) giveItem(world, quest.itemToBring);
    }
}

}  // namespace

bool openQuest(city& scene, int npcId) {
    const QuestObjectOpen* quest = pendingQuestOf(scene.player(), npcId);
    if (!quest) return false;
    // True is returned even if the update is refused, so the caller does not open the dialog as
    // well.
    updateQuest(scene, quest->id);
    // The talk may have ended with the scene being left, and then its windows and map are not
    // touched.
    if (scene.hasLeft()) return true;

    if (auto* log = scene.windows().find<WorldPopup>(WindowTag::QuestLog)) log->updateView();
    cityQuestCallback(scene);
    flashAtHero(scene.world());
    return true;
}

void updateQuest(city& scene, int questId) {
    if (!mayAdvanceQuests(scene)) return;
    QuestObjectOpen* quest = scene.player().questOpens.find(questId);
    if (!quest || !isIntact(*quest) || quest->step == kCompleted) return;

    World& world = scene.world();
    // A new step of the talk belongs inside this block and before the seal, which covers whatever
    // talk changed.
    world.game.saves().together([&] {
        talk(world, *quest);
        sealAndSave(world, *quest);
    });
    MapObject* giver = scene.hasLeft() ? nullptr : world.map.findNpc(quest->npcId);
    // The mark goes only when this NPC has no other quest waiting.
    if (giver && !pendingQuestOf(world.player, quest->npcId)) giver->questMark.remove();
}

void countQuestKill(city& scene, int monsterKind) {
    if (!mayAdvanceQuests(scene)) return;
    World& world = scene.world();
    for (QuestObjectOpen& quest : questsInReach(world.player)) {
        if (!isIntact(quest)) return;
        // The first quest in reach on this map takes the kill, so one kill counts for one quest at
        // most.
        if (quest.mapId == world.map.id()) return countKill(world, quest, monsterKind);
    }
}

}  // namespace velor
