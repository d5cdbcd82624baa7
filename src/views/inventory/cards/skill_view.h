#pragma once

#include "views/inventory/cards/card_view.h"

namespace velor {

/// The card of a skill. That of the hero's own has a button, which learns the skill or puts a point into it.
class SkillView : public CardView {
public:
    using CardView::CardView;

    /// False, with nothing shown, for a skill without a definition and for a character that fails its checks.
    bool setSkill(SkillPtr skill, bool own, Vec2 point);

private:
    void showOwnSkill();
    void menuTipCallback();

    SkillPtr skill_;
    const SkillObjectOpen* definition_ = nullptr;
    Vec2 point_{0, 0};
};

/// The preview of a skill definition.
class SkillOpenView : public CardView {
public:
    using CardView::CardView;

    void setItem(const SkillObjectOpen& definition, Vec2 point);
};

}  // namespace velor
