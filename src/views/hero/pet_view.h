#pragma once

#include "views/item_window.h"
#include "views/world_popup.h"

namespace velor {

class PetViewInfo;
class PetViewItem;

/// The pet's window, which shows either its equipment and skills or its stats.
class PetView : public WorldPopup, public ItemWindow {
public:
    static constexpr WindowTag kTag = WindowTag::Pet;

    explicit PetView(ActionDelegate& owner);

    void updateView() override;

    // ItemWindow, while the equipment shows
    ItemPtr setTouchBegin(Vec2 point) override;
    void updateItemTouchBegin(const ItemPtr& item) override;
    void resetTouch(const ItemPtr& item) override;
    std::optional<ItemPlace> setTouchEnd(const ItemPtr& item, Vec2 point) override;
    void addItemIn(const ItemPtr& item) override;
    void removeTouch(const ItemPtr& item) override;

private:
    void menuChangeCallback();
    void menuGuideCallback();
    void showPanel();

    Button* switchButton_;
    bool showsStats_ = false;
    // Neither is there without a sound pet.
    Watch<PetViewItem> equipment_;
    Watch<PetViewInfo> stats_;
};

}  // namespace velor
