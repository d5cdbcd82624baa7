#pragma once

#include "views/common/work_panel.h"

namespace velor {

struct CharObject;

/// The hand-in task ("dã tẩu"): it asks for a piece of gear with a certain option, and then offers three rewards.
class DatauView : public WorkPanel {
public:
    static constexpr WindowTag kTag = WindowTag::HandIn;

    explicit DatauView(ActionDelegate& owner);

private:
    bool accepts(const ItemObject& item, const ItemObjectOpen& definition) override;
    bool checkItem() override { return !panelItems().empty(); }

    CharObject& character() const;
    OptionLine challenge() const;
    void addStageTitle();
    void dismiss();

    void showChallenge();
    void menuOpenCallback();
    void menuCancelCallback();

    /// Turns the window into the choice of a reward.
    void getBonus();
    /// Ends the stage, and gives its number.
    int finishStage();
    void takeGold();
    void takeExperience();
    void takeItem();
};

}  // namespace velor
