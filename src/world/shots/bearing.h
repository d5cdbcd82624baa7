// Directions of things that fly: degrees, clockwise from straight up.
#pragma once

#include <cmath>

#include "engine/geometry.h"
#include "engine/numbers.h"

namespace velor {

/// From 0 to 360, in whole degrees.
inline int bearing(Vec2 from, Vec2 to) {
    constexpr float kDegreesPerRadian = 57.29578f;
    return toInt(180 - std::atan2(to.x - from.x, from.y - to.y) * kDegreesPerRadian);
}

/// The unit vector of a bearing.
inline Vec2 along(float degrees) {
    const float radians = degrees * kRadiansPerDegree;
    return {std::sin(radians), std::cos(radians)};
}

/// The unit vector a quarter turn clockwise of a bearing.
inline Vec2 across(float degrees) {
    const Vec2 ahead = along(degrees);
    return {ahead.y, -ahead.x};
}

/// An ellipse around a figure, along which shots circle.
struct Orbit {
    Vec2 radii;
    float lift = 0;  ///< Of its centre above the figure.

    Vec2 point(Vec2 figure, float degrees) const { return figure + Vec2{0, lift} + across(degrees) * radii; }
};

inline constexpr Orbit kBladeOrbit{{70, 60.621777f}, 15};
inline constexpr Orbit kWideOrbit{{200, 142.82857f}};

}  // namespace velor
