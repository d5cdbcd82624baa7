#pragma once

#include "engine/nodes/node.h"

namespace velor {

/// Plain lines and boxes, in the node's own space.
class Canvas : public Node {
public:
    void drawLine(Vec2 from, Vec2 to, float width, Color color);
    void fillRect(const Rect& rect, Color color, int opacity = 255);
    void clear() { shapes_.clear(); }

protected:
    void draw(Renderer& renderer, const Paint& paint) override;

private:
    struct Shape {
        Affine fromUnitSquare;
        Color color;
        int opacity;
    };

    std::vector<Shape> shapes_;
};

}  // namespace velor
