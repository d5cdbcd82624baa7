#pragma once

#include "views/hero/skill_window.h"

namespace velor {

/// The skill tree, the skills of the promotions, and those that items grant, on three pages.
class ListSkill : public SkillWindow {
public:
    static constexpr WindowTag kTag = WindowTag::SkillTree;

    explicit ListSkill(ActionDelegate& owner);

private:
    void showPage(SkillPage page);
    void addHeading(float y, Text group);
    void addMasterButton(SkillMenu& cells);
    void updateViewScore() override;

    ChoiceGroup tabs_;
    Node* headings_;
    Label* freePoints_;
};

}  // namespace velor
