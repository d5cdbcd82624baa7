#pragma once

#include <cstdint>
#include <span>

#include "engine/geometry.h"

namespace velor {

struct Touch {
    int index = 0;             ///< the lowest that was free when the finger went down
    std::uint32_t serial = 0;  ///< unique to this touch, and never 0
    Vec2 inView{0, 0};         ///< in window points from the top left, as devices report it
    Vec2 location{0, 0};       ///< in window points from the bottom left, as nodes measure
};

/// The touches that changed in one event.
using Touches = std::span<const Touch>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A control's answer to a finger going down. A button, a list or a box that is shown under the finger swallows it,
/// whether it is on or off: only a touch that no control shows at reaches the listening layers.
enum class TouchClaim {
    None,
    Follow,   ///< it gets the later phases, and so may others
    Cover,    ///< it wants nothing, but hides the controls below it; the listening layers still hear
    Swallow,  ///< nothing below it hears of this touch
};

}  // namespace velor
