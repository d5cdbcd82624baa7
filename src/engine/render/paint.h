#pragma once

#include <cstdint>

#include "engine/geometry.h"

namespace velor {

/// A colour and an opacity that multiply a picture's.
struct Tint {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Tint of(Color color, int opacity) {
        return {color.r, color.g, color.b, static_cast<std::uint8_t>(opacity)};
    }

    constexpr Tint operator*(Tint other) const {
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }

    constexpr Tint premultiplied() const { return {times(r, a), times(g, a), times(b, a), a}; }

    bool operator==(const Tint&) const = default;

private:
    static constexpr std::uint8_t times(unsigned x, unsigned y) {
        return static_cast<std::uint8_t>((x * y + 255) >> 8);
    }
};

/// What drawing passes down the tree.
struct Paint {
    Affine transform;  ///< to window points
    Tint tint;
};

}  // namespace velor
