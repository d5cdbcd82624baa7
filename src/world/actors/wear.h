// How auto-play tells an enemy that the hero wears down from one that outlasts the hero.
#pragma once

#include "engine/stage.h"

namespace velor {

/// The frames in which auto-play fights an enemy, counted in runs. One that has lost no HP over a whole run heals as
/// fast as it is hurt, takes no harm or cannot be reached: auto-play goes for the others first, and comes back to it
/// only when none is left. A later run that wears it down makes it one like the others again.
struct Wear {
    static constexpr int kPatienceFrames = 10 * Stage::kStepsPerSecond;

    int frames = 0;  ///< Of the current run.
    int hpBefore = 0;
    bool outlasts = false;

    /// A frame in which auto-play fights an enemy that has `hp`.
    void count(int hp) {
        if (frames++ == 0) hpBefore = hp;
        if (frames < kPatienceFrames) return;
        outlasts = hp >= hpBefore;
        frames = 0;
    }
};

}  // namespace velor
