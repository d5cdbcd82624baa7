#pragma once

#include <array>

#include "views/world_popup.h"

namespace velor {

class ControlObject;
class RewardCell;
struct QuestObjectOpen;

/// The quest log: a page of eight quests for each master tier, and what the chosen one asks for next.
class QuestView : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::QuestLog;

    explicit QuestView(ActionDelegate& owner);

    /// Turns to the first quest that is not finished.
    void updateView() override;

private:
    static constexpr int kQuestsPerPage = 8;

    struct QuestButton {
        ControlObject* button = nullptr;
        Label* level = nullptr;  ///< What a quest that is still out of reach needs.
    };

    void addTabs();
    void iniQuest();
    /// Pages count from 0.
    void openPage(int page);
    void menuQuestCallback(const QuestButton& chosen);
    void showGoal(const QuestObjectOpen& quest);
    /// The items, the gold and the badge of a tier that the quest grants, and blank cells for the rest.
    void showRewards(const QuestObjectOpen& quest);
    void showItemRewards(const QuestObjectOpen& quest);
    void showGoldReward(const QuestObjectOpen& quest);
    void fillRewardCells();
    RewardCell& addReward();

    ChoiceGroup tabs_;
    std::array<QuestButton, kQuestsPerPage> buttons_{};
    Node* details_ = nullptr;
    Menu* rewards_ = nullptr;
};

}  // namespace velor
