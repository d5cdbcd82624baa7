// What the three games of chance share.
#pragma once

#include "core/check_value.h"
#include "engine/nodes/node.h"
#include "engine/random.h"

namespace velor {

/// The schedule on which a game spins. How far it turns is counted in these ticks, never in seconds.
inline constexpr Tag kSpinTick{1};
inline constexpr float kSpinTickSeconds = 0.05f;

/// Makes a window's check value differ from one opening to the next.
inline CheckValue drawSalt(Random& random) {
    return static_cast<CheckValue>(random.below(1 << 24));
}

}  // namespace velor
