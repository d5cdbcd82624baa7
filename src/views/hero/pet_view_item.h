#pragma once

#include "views/item_window.h"
#include "views/world_popup.h"

namespace velor {

class SlotPanel;
struct PetSkill;

/// The pet's figure among its equipment, above its five skills. It covers the pet window, whose child it is.
class PetViewItem : public WorldPopup {
public:
    PetViewItem(ActionDelegate& owner, ItemPtr pet);

    /// Shows the skills and their points afresh.
    void updateView() override;

    SlotPanel& slots() const { return *slots_; }
    /// The slot under the point, if it is free and the pet may wear the item in it.
    std::optional<ItemPlace> setTouchEnd(const ItemObject& item, Vec2 point);

private:
    bool checkValid(const ItemObjectOpen& definition) const;
    void warnOfWrongClass() const;
    void addFigure();

    void showSkill(MenuItem& cell, const PetSkill& skill, int position);
    void showSkillLevel(MenuItem& cell, const PetSkill& skill);
    void menuItemBtCallback(const SkillObjectOpen& skill);

    ItemPtr pet_;
    SlotPanel* slots_;
    Watch<Menu> skills_;
    Label* freePoints_;
};

}  // namespace velor
