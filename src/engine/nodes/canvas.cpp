/*
 * Stores lines and boxes as transforms of the unit square and replays them in the order they were
 * added.
 */
#include "engine/nodes/canvas.h"

#include "engine/render/renderer.h"

namespace velor {

void Canvas::drawLine(Vec2 from, Vec2 to, float width, Color color) {
    // A line without length has no direction to normalize.
    if (from == to) return;
    const Vec2 direction = glm::normalize(to - from);
    const Vec2 across = Vec2{-direction.y, direction.x} * width;
    // From (0, 0) to (10, 0) at width 2, the square covers y from -1 to 1.
    shapes_.push_back({{to - from, across, from - across * 0.5f}, color, 255});
}

void Canvas::fillRect(const Rect& rect, Color color, int opacity) {
    shapes_.push_back({Affine::from(rect.origin, 0, rect.size), color, opacity});
}

void Canvas::draw(Renderer& renderer, const Paint& paint) {
    for (const Shape& shape : shapes_) {
        renderer.fill({{0, 0}, {1, 1}},
                      {paint.transform * shape.fromUnitSquare, paint.tint * Tint::of(shape.color, shape.opacity)});
    }
}

}  // namespace velor
