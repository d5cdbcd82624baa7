#pragma once

#include "views/world_popup.h"

namespace velor {

/// The bounty ("sát thủ") that the character is after. Opening it draws one when there is none.
class SatthuView : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::Bounty;

    explicit SatthuView(ActionDelegate& owner);

private:
    void updateSatthu();
    void menuCancelCallback();
    void menuCloseCallback();
};

}  // namespace velor
