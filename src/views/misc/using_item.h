#pragma once

#include "views/world_popup.h"

namespace velor {

/// The panel of the consumables that have no button on the skill ring. A tap uses one and closes the panel.
class UsingItem : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::Info;
    /// Below the cards with which it takes turns.
    static constexpr int kZ = 2000;

    explicit UsingItem(ActionDelegate& owner);

private:
    void addItemButton(Vec2 at, int itemId);
    void use(int itemId);
};

}  // namespace velor
