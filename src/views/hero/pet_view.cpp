/*
 * Frames the pet window and swaps one of two child panels into it, equipment with skills or stats.
 * showPanel() removes both before it adds one, so at most one of equipment_ and stats_ is set, and
 * neither when no worn pet is found. The item-dragging methods pass their calls to the equipment
 * panel's slots and do nothing, or return an empty result, while it is absent.
 */
#include "views/hero/pet_view.h"

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "engine/strings.h"
#include "rules/stats/pet_stats.h"
#include "views/common/slot_panel.h"
#include "views/hero/pet_view_info.h"
#include "views/hero/pet_view_item.h"

namespace velor {
namespace {

constexpr int kPanelZ = 10;

}  // namespace

PetView::PetView(ActionDelegate& owner) : WorldPopup(owner, kTag) {
    setSidePanel();
    addTitle(itemName(player(), item::kPet));
    addIconButton({.at = {135, 38}}, "btguide.png", [this] { menuGuideCallback(); });
    switchButton_ = &addButton({.at = {60, 38}}, Text::Info, [this] { menuChangeCallback(); });
    addCloseButton([this] {
        closeInfo();
        close();
    });
    // Comes last because showPanel() sets the caption of switchButton_.
    showPanel();
}

void PetView::menuChangeCallback() {
    showsStats_ = !showsStats_;
    showPanel();
}

void PetView::showPanel() {
    closeInfo();
    equipment_.remove();
    stats_.remove();
    // The caption names the panel that a press would bring, not the one on show.
    switchButton_->setCaption(text(showsStats_ ? Text::Item : Text::Info));

    const ItemPtr pet = findWornPet(player());
    if (!pet) return;
    if (showsStats_) {
        stats_ = addPopup<PetViewInfo>(*this, kPanelZ, kNoTag, owner(), pet);
    } else {
        equipment_ = addPopup<PetViewItem>(*this, kPanelZ, kNoTag, owner(), pet);
    }
}

void PetView::menuGuideCallback() {
    closeInfo();
    // The guide text is the name and description of the reset item; without its definition a press
    // only closes the info.
    if (const ItemObjectOpen* reset = player().itemOpens.find(item::kPetReset)) {
        game().openMessage(formatText("%s: %s", reset->name, reset->description));
    }
}

void PetView::updateView() {
    // Either panel may be absent, so both are tested.
    if (equipment_) equipment_->updateView();
    if (stats_) stats_->updateView();
}

ItemPtr PetView::setTouchBegin(Vec2 point) {
    // Null tells the caller that no item lies under the point, which is also the answer while the
    // stats show.
    return equipment_ ? equipment_->slots().itemAt(point) : nullptr;
}

void PetView::updateItemTouchBegin(const ItemPtr& item) {
    if (equipment_) equipment_->slots().setLifted(*item, true);
}

void PetView::resetTouch(const ItemPtr& item) {
    if (equipment_) equipment_->slots().setLifted(*item, false);
}

std::optional<ItemPlace> PetView::setTouchEnd(const ItemPtr& item, Vec2 point) {
    // An empty result refuses the drop; the panel decides whether the cell can take the item.
    return equipment_ ? equipment_->setTouchEnd(*item, point) : std::nullopt;
}

void PetView::addItemIn(const ItemPtr& item) {
    if (equipment_) equipment_->slots().show(item);
}

void PetView::removeTouch(const ItemPtr& item) {
    if (equipment_) equipment_->slots().forget(*item);
}

}  // namespace velor
