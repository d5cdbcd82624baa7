#pragma once

#include "engine/geometry.h"
#include "engine/random.h"

namespace velor {

/// A point within `reach` of the centre on each axis. Takes two draws.
inline Vec2 scatter(Vec2 centre, float reach, Random& random) {
    const float x = centre.x + reach - random.unit() * 2 * reach;
    const float y = centre.y + reach - random.unit() * 2 * reach;
    return {x, y};
}

}  // namespace velor
