#pragma once

#include <array>
#include <string>

#include "core/check_value.h"

namespace velor {

/// An achievement, with the progress of the character in play.
struct ArchiObjectOpen {
    int id = 0;
    std::string name;
    std::array<int, 10> values{};  ///< Reward codes.
    int gValue = 0;                ///< Gold reward.
    CheckValue recordCk = 0;       ///< Covers the rewards; fixed at load.

    // Saved progress
    bool isDone = false;
    bool isTaken = false;
    CheckValue staticCk = 0;  ///< Covers the progress too: reseal() after a change.
};

}  // namespace velor
