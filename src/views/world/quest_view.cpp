/*
 * Builds the eight quest buttons once and refills them whenever a page is opened. updateView picks
 * a page, openPage hands its quests to the buttons, and menuQuestCallback rebuilds the details for
 * one of them. A button carries its quest as controlId, where 0 means none, and the quest is
 * looked up again by that id when it is chosen. Choosing a quest empties the details node, so the
 * reward menu in rewards_ lives no longer than the choice that made it.
 */
#include "views/world/quest_view.h"

#include <algorithm>
#include <string>

#include "core/gameplay_delegate.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "core/widgets/control_object.h"
#include "engine/strings.h"
#include "rules/belongings.h"
#include "rules/quest_gate.h"
#include "views/common/design_point.h"
#include "views/common/reward_cell.h"

namespace velor {
namespace {

constexpr int kPages = 3;
constexpr std::size_t kRewardCells = 5;
constexpr float kLeftEdge = 15;
constexpr float kRightEdge = 251;

struct Goal {
    std::string what;
    std::string where;
};

// Numbers the steps as this quest has them. Of the seven, two drop out without a boss and two more
// without an item to bring: an item but no boss gives 7 - 2 = 5 steps, neither gives 3. The
// fetching step comes after the boss steps, so it moves down by the two that were skipped. When
// the reward is due the last number is shown, such as 5/5.
std::string stepLine(const QuestObjectOpen& quest, const PlayerClass& player) {
    if (quest.step >= quest_step::kCompleted) return player.getText(Text::Completed);
    const int skippedForBoss = quest.bossId == 0 ? 2 : 0;
    const int steps = 7 - skippedForBoss - (quest.itemToBring == 0 ? 2 : 0);
    int step = quest.step;
    if (step == quest_step::kFetching) step -= skippedForBoss;
    if (step == quest_step::kRewardDue) step = steps;
    return formatText("%s %d/%d:", player.getText(Text::Step), step, steps);
}

// An NPC's bValue is taken as a map id from 2 up. Lower values, an unknown NPC and an unknown map
// all give the town.
std::string_view homeOf(int npcId, const PlayerClass& player) {
    const NpcObjectOpen* npc = player.npcOpens.find(npcId);
    const WorldObject* home = npc && npc->bValue >= 2 ? player.worldObjects.find(npc->bValue) : nullptr;
    return home ? home->name : player.getText(Text::Town);
}

Goal goalOf(const QuestObjectOpen& quest, const PlayerClass& player) {
    const auto line = [&](Text caption, std::string_view value) {
        return formatText("%s: %s", player.getText(caption), value);
    };
    const std::string toNpc = line(Text::GoTo, nameIn(player.npcOpens, quest.npcId));
    const std::string onMap = line(Text::Place, nameIn(player.worldObjects, quest.mapId));
    const std::string& defeat = player.getText(Text::Defeat);

    switch (quest.step) {
        case quest_step::kCompleted: return {};
        case quest_step::kHunting:
            return {formatText("%s %d/%d %s", defeat, quest.killCount, quest.killsNeeded,
                               nameIn(player.monterOpens, quest.monsterId)),
                    onMap};
        case quest_step::kHuntingBoss:
            return {formatText("%s %s", defeat, nameIn(player.monterOpens, quest.bossId)), onMap};
        // Once the item is in the bag, the second line changes from the map to the NPC who wants
        // it.
        case quest_step::kFetching:
            return {line(Text::Requires, itemName(player, quest.itemToBring)),
                    findInBag(player, quest.itemToBring) ? toNpc : onMap};
        default: return {toNpc, line(Text::Place, homeOf(quest.npcId, player))};
    }
}

// The width left depends on where the line starts: 251 - 15 = 236 at the left edge, 201 for text
// that starts at 50.
void addLine(Node& parent, Vec2 at, std::string_view text, Color color = color::kWhite) {
    addLabel(parent, {.at = at, .anchor = anchor::kLeft, .color = color}, text).shrinkToWidth(kRightEdge - at.x);
}

}  // namespace

QuestView::QuestView(ActionDelegate& owner) : WorldPopup(owner, kTag) {
    setSidePanel();
    addTitle(Text::Quest);
    addTabs();
    addCloseButton([this] {
        closeInfo();
        close();
    });
    // The buttons and the details node must exist before updateView, which fills them through
    // openPage.
    iniQuest();
    updateView();
}

// Tabs stand 83 apart, at x = 50, 133 and 216. The captions rely on the tier texts having
// consecutive ids. A tab is hidden while the hero's master tier is below its page number, so page
// 0 needs no tier.
void QuestView::addTabs() {
    for (int page = 0; page < kPages; ++page) {
        addTab(tabs_, {.at = {50 + 83 * page, 433}, .scale = 0.83f}, Text::Tier1 + page, [this, page] {
            openPage(page);
        }).setVisible(player().hero().masterTier >= page);
    }
}

void QuestView::iniQuest() {
    int index = 0;
    for (QuestButton& slot : buttons_) {
        // Four to a row: index 5 lands in column 1 of the second row, at x = 39 + 63 = 102 and y =
        // 383 - 63 = 320.
        const Vec2 at{39 + 63 * (index % 4), 383 - 63 * (index / 4)};
        // The callback keeps a reference to the array element, not to the loop variable, so it
        // stays good after the loop for as long as buttons_ stays where it is.
        slot.button = &menu().add<ControlObject>({.at = at}, "questct1_dis.png", [&] { menuQuestCallback(slot); });
        slot.button->setSize({60, 60});
        slot.button->iconSprite = &slot.button->add<Sprite>({.at = {30, 30}, .z = -5, .scale = 0.9f});
        slot.level = &velor::addLabel(
            *slot.button, {.at = {52, 11}, .z = 5, .scale = 0.5f, .anchor = anchor::kRight, .color = {{199, 199, 199}}},
            "");
        ++index;
    }
    addSprite({.at = {133, 270}}, "barherostat.png");
    details_ = &add({.z = 100});
}

void QuestView::updateView() {
    const auto quests = questsInReach(player());
    const auto current = std::ranges::find_if(
        quests, [](const QuestObjectOpen& quest) { return isIntact(quest) && quest.step != quest_step::kCompleted; });
    if (current == quests.end()) return openPage(0);

    // Ids count from 1: quest 8 is on page 0 and quest 9 on page 1. An id past the last page is
    // held to page 2, where no button carries it, so the choice openPage made stands.
    openPage(std::min((current->id - 1) / kQuestsPerPage, kPages - 1));
    for (const QuestButton& slot : buttons_) {
        if (slot.button->controlId == current->id) menuQuestCallback(slot);
    }
}

// Works in two passes. The first blanks all buttons and shows the level needed by the quest at
// each position, ids 9 to 16 on page 1. The second fills buttons from the front with the intact
// quests in reach that belong to this page, and clears their level text.
void QuestView::openPage(int page) {
    closeInfo();
    tabs_.choose(page);

    int questId = page * kQuestsPerPage;
    for (const QuestButton& slot : buttons_) {
        const QuestObjectOpen* quest = player().questOpens.find(++questId);
        slot.button->controlId = 0;
        slot.button->setEnabled(false);
        slot.button->setDisabledFrame("questct1_dis.png");
        slot.button->setIcon("questicon0.png");
        slot.level->setText(quest ? std::to_string(quest->requiredLevel) : "");
    }

    auto slot = buttons_.begin();
    for (const QuestObjectOpen& quest : questsInReach(player())) {
        if (slot == buttons_.end() || !isIntact(quest) || (quest.id - 1) / kQuestsPerPage != page) continue;
        const bool isDone = quest.step == quest_step::kCompleted;
        slot->button->controlId = quest.id;
        // This is the look of a filled button while it is disabled, which is how the chosen quest
        // is marked.
        slot->button->setDisabledFrame("questct1.png");
        slot->button->setIcon(formatText(isDone ? "questicon%d_dis.png" : "questicon%d.png", quest.id));
        slot->level->setText("");
        ++slot;
    }
    // With no quest in reach on this page, the front button still has id 0, so the call returns at
    // once and the buttons stay disabled.
    menuQuestCallback(buttons_.front());
}

void QuestView::menuQuestCallback(const QuestButton& chosen) {
    if (chosen.button->controlId == 0) return;
    const QuestObjectOpen* quest = player().questOpens.find(chosen.button->controlId);
    if (!quest) return;
    closeInfo();
    // The chosen button is disabled so that its disabled frame shows it as selected; buttons
    // without a quest stay disabled too.
    for (const QuestButton& slot : buttons_) slot.button->setEnabled(&slot != &chosen && slot.button->controlId != 0);

    details_->removeAllChildren();
    addLine(*details_, {kLeftEdge, 270}, formatText("%s (Lv.%d)", quest->name, quest->requiredLevel), color::kRed);
    addLine(*details_, {kLeftEdge, 245}, stepLine(*quest, player()), color::kMagenta);
    showGoal(*quest);
    if (quest->step == quest_step::kRewardDue) showRewards(*quest);
}

void QuestView::showGoal(const QuestObjectOpen& quest) {
    const bool isFetching = quest.step == quest_step::kFetching;
    const ItemObjectOpen* wanted = isFetching ? player().itemOpens.find(quest.itemToBring) : nullptr;
    if (wanted) details_->add<RewardCell>({.at = {30, 205}}).showItem(wanted);

    // The text moves right to clear the item's cell. It does so for the whole fetching step, even
    // if the item is not found and no cell is drawn.
    const float x = isFetching ? 50 : kLeftEdge;
    const Goal goal = goalOf(quest, player());
    addLine(*details_, {x, 220}, goal.what);
    addLine(*details_, {x, 195}, goal.where);
}

// The tap callbacks keep a reference to the quest, so it must outlive the cells. menuQuestCallback
// passes the entry it found in questOpens; a local copy would not do. rewards_ must be set before
// the first addReward.
void QuestView::showRewards(const QuestObjectOpen& quest) {
    addLine(*details_, {kLeftEdge, 152}, formatText("%s:", text(Text::Reward)), color::kMagenta);
    rewards_ = &addMenu(*details_, 0);
    showItemRewards(quest);
    showGoldReward(quest);
    if (const int tier = tierGrantedBy(quest.id); tier > 0) {
        RewardCell& badge = addReward();
        badge.showPicture(formatText("questilv%d.png", tier));
        badge.setCallback([this, &quest] { game().openMessage(quest.name); });
    }
    fillRewardCells();
}

void QuestView::showItemRewards(const QuestObjectOpen& quest) {
    for (const QuestReward& reward : itemRewardsOf(quest)) {
        const ItemObjectOpen* item = player().itemOpens.find(reward.itemId);
        // An unknown item takes no cell, so the next reward closes the gap.
        if (!item) continue;
        RewardCell& cell = addReward();
        cell.showItem(item);
        cell.setCallback(
            [this, item, &cell] { owner().viewItemOpen(*item, designPointOf(game(), cell), PreviewMode::BestValues); });
    }
}

void QuestView::showGoldReward(const QuestObjectOpen& quest) {
    RewardCell& gold = addReward();
    gold.showPicture("mvgold.png");
    gold.setCallback([this, &quest] {
        game().openMessage(formatText("%s %d %s", text(Text::Receive), quest.goldReward, text(Text::Gold)));
    });
    velor::addLabel(gold, {.at = {15, -10}, .scale = 0.5f}, std::to_string(quest.goldReward));
}

// Two items and the gold make three cells, so two blanks follow. With five or more rewards nothing
// is added.
void QuestView::fillRewardCells() {
    while (rewards_->children().size() < kRewardCells) {
        RewardCell& empty = addReward();
        empty.showPicture("mvitemback1x1_dis.png");
        empty.iconSprite->setOpacity(80);
        empty.setEnabled(false);
    }
}

RewardCell& QuestView::addReward() {
    // The place comes from the number of cells already there: x = 35 for the first, 195 for the
    // fifth. Anything else added to rewards_ would shift the cells after it.
    return rewards_->add<RewardCell>({.at = {35 + 40 * rewards_->children().size(), 120}});
}

}  // namespace velor
