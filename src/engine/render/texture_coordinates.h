#pragma once

#include "engine/geometry.h"

namespace velor {

/// The `uv` of a quad that shows `pixels`, which are measured from the image's top left.
inline Rect textureCoordinates(const Rect& pixels, Vec2 imageSize) {
    return {Vec2{pixels.origin.x, pixels.origin.y + pixels.size.y} / imageSize,
            Vec2{pixels.size.x, -pixels.size.y} / imageSize};
}

}  // namespace velor
