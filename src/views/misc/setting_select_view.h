#pragma once

#include "views/world_popup.h"

namespace velor {

/// The learned skills that a button of the skill ring may hold, in the order in which they were learned.
SkillList pickableSkills(const PlayerClass& player, PickerKind kind);

/// The skill picker. A skill's icon shows its card and the button below picks it; the empty cell picks none.
class SettingSelectView : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::SkillPicker;

    SettingSelectView(ActionDelegate& owner, PickerKind kind);

private:
    Vec2 cellPlace(int index) const;
    MenuItem& addCell(Vec2 at, Callback pressed);
    void addSkill(Vec2 at, const SkillPtr& skill);
    void pick(int skillId) const;
};

}  // namespace velor
