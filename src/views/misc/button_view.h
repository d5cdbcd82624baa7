#pragma once

#include "views/world_popup.h"

namespace velor {

/// The launcher of the services that have no button on the HUD.
class ButtonView : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::ExtraButtons;

    explicit ButtonView(ActionDelegate& owner);
};

}  // namespace velor
