#pragma once

#include "views/world_popup.h"

namespace velor {

/// The settings of auto-play. Every tap changes the player's state at once.
class AutoView : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::AutoPlay;

    /// A number with a minus and a plus button.
    struct Counter;

    explicit AutoView(ActionDelegate& owner);

private:
    void addMainSwitch();
    void addOptions();
    void addCounter(const Counter& counter);
    void save() const { owner().actionDelegate(Action::SaveSettings); }
};

}  // namespace velor
