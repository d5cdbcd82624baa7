#pragma once

#include "views/world_popup.h"

namespace velor {

/// The bar that fills while a timed action takes place. Closed early, it leaves the action undone.
class ProgressView : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::Info;
    static constexpr int kSeconds = 5;

    ProgressView(ActionDelegate& owner, TimedAction action, int value);

    /// The world's clock counts, not the picture: at 0 the owner finishes the action.
    void countSecond();

private:
    TimedAction action_;
    int value_;
    int secondsLeft_ = kSeconds;
};

}  // namespace velor
