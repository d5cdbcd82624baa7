#pragma once

#include <cstdint>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace velor {

/// A point, size or scale. y points up. `glm::distance` and `glm::length` apply.
using Vec2 = glm::vec2;

inline constexpr float kRadiansPerDegree = 0.01745329252f;

namespace anchor {
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kTopLeft{0, 1};
}  // namespace anchor

/// A rectangle from its lower left corner. Its edges are inside it.
struct Rect {
    Vec2 origin{0, 0};
    Vec2 size{0, 0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, size}; }

    float left() const { return origin.x; }
    float right() const { return origin.x + size.x; }
    float bottom() const { return origin.y; }
    float top() const { return origin.y + size.y; }
    Vec2 centre() const { return origin + size * 0.5f; }

    bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
    bool contains(const Rect& other) const { return contains(other.origin) && contains(other.origin + other.size); }
    bool intersects(const Rect& other) const {
        return other.right() >= left() && other.left() <= right() && other.top() >= bottom() && other.bottom() <= top();
    }
    /// The shared area; its size is 0 where there is none.
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// A 2D transform: the images of the two unit vectors and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, turns clockwise by `degrees`, then moves.
    static Affine from(Vec2 position, float degrees, Vec2 scale);

    Vec2 turn(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 apply(Vec2 p) const { return turn(p) + origin; }
    /// The upright box around the image of `rect`.
    Rect bounds(const Rect& rect) const;
    bool isUpright() const { return x.y == 0 && y.x == 0; }
    /// A flat transform (scale 0) has no inverse: its result sends every point far away, where it hits nothing.
    Affine inverse() const;

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const { return {turn(inner.x), turn(inner.y), apply(inner.origin)}; }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Color&) const = default;
};

}  // namespace velor
