#pragma once

#include "views/hero/skill_window.h"

namespace velor {

/// The master skills of the sect ("môn phái"), which the points from rebirths raise.
class MonphaiView : public SkillWindow {
public:
    static constexpr WindowTag kTag = WindowTag::MasterSkills;

    explicit MonphaiView(ActionDelegate& owner);

private:
    void showMasterSkills();
    void updateViewScore() override;

    Label* freePoints_;
};

}  // namespace velor
