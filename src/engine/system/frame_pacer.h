#pragma once

#include <algorithm>
#include <chrono>

#include "engine/stage.h"

namespace velor {

/// Turns real time into whole steps. Time lost in a stall is dropped, never made up in a burst.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::nanoseconds kStep{1'000'000'000 / Stage::kStepsPerSecond};
    /// Enough for a slow machine to keep full speed at 15 frames a second.
    static constexpr int kMostStepsPerFrame = 4;

    explicit FramePacer(Time now) : nextStep_(now) {}

    int takeDueSteps(Time now) {
        // A display's 60 Hz jitters about ours: without some slack, frames would take none or two steps by turns.
        const auto late = now + kStep / 4 - nextStep_;
        if (late.count() < 0) return 0;
        const auto due = late / kStep + 1;
        if (due > kMostStepsPerFrame)
            nextStep_ = now + kStep;
        else
            nextStep_ += due * kStep;
        return static_cast<int>(std::min<std::int64_t>(due, kMostStepsPerFrame));
    }

    Time nextStep() const { return nextStep_; }

private:
    Time nextStep_;
};

}  // namespace velor
