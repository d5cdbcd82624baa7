/*
 * Computes overlaps and unions of rectangles, and builds, bounds and inverts transforms whose
 * columns are the images of the unit vectors.
 */
#include "engine/geometry.h"

#include <cmath>

#include <glm/common.hpp>

namespace velor {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low = glm::max(origin, other.origin);
    const Vec2 high = glm::min(origin + size, other.origin + other.size);
    return {low, glm::max(high - low, Vec2{0, 0})};
}

Rect Rect::united(const Rect& other) const {
    const Vec2 low = glm::min(origin, other.origin);
    return {low, glm::max(origin + size, other.origin + other.size) - low};
}

Affine Affine::from(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * kRadiansPerDegree);
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    // At 90 degrees and scale 1, x becomes (0, -1): right turns to down, which is clockwise with y
    // up.
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 across = x * rect.size.x;
    const Vec2 up = y * rect.size.y;
    const Vec2 zero{0, 0};
    // A turn or a negative scale can make either edge point left or down; adding only the negative
    // parts finds the low corner.
    return {apply(rect.origin) + glm::min(across, zero) + glm::min(up, zero), glm::abs(across) + glm::abs(up)};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0) return {{0, 0}, {0, 0}, {kFarAway, kFarAway}};
    Affine result{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {0, 0}};
    // The old origin must land on (0, 0), so it is sent through the inverted turn and negated.
    result.origin = -result.turn(origin);
    return result;
}

}  // namespace velor
