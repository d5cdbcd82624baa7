/*
 * Draws a frame either whole or cut into nine cells whose corners keep their size while the rest
 * stretches. Setting a frame also sets the node's size, and `draw` compares that size with the
 * stored one to choose the way. The frame is held by a plain pointer and must outlive its use
 * here.
 */
#include "engine/nodes/sprite.h"

#include <algorithm>
#include <array>

#include "engine/assets.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"

namespace velor {
namespace {

using Cuts = std::array<float, 4>;

/// The edges of the three bands along one axis. A rim that has no room shrinks.
Cuts cutsOf(float length, float before, float after) {
    // Keeps the cuts from crossing: rims of 20 and 40 on a length of 30 are halved, which gives 0,
    // 10, 10, 30 and an empty middle.
    const float fit = before + after > length ? length / (before + after) : 1;
    return {0, before * fit, length - after * fit, length};
}

void drawSliced(Renderer& renderer, const Frame& frame, const Borders& rim, Vec2 size, const Paint& paint) {
    const Cuts x = cutsOf(size.x, rim.left, rim.right);
    const Cuts y = cutsOf(size.y, rim.bottom, rim.top);
    // A frame with borders may be stored smaller than it is shown, since its middle stretches anyway.
    const Vec2 stored = frame.borders.any() ? frame.drawn.size : frame.size;
    if (stored.x <= 0 || stored.y <= 0) return;
    // The same rims cut the source and the target. With rims of 10, a stored 40 is cut at 10 and
    // 30, a shown 100 at 10 and 90, so the middle 20 stretches to 80.
    const Cuts u = cutsOf(stored.x, rim.left, rim.right);
    const Cuts v = cutsOf(stored.y, rim.bottom, rim.top);
    const Vec2 uvPerPoint = frame.uv.size / stored;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const Cuts& across, const Cuts& up) {
                return Rect{{across[column], up[row]}, {across[column + 1] - across[column], up[row + 1] - up[row]}};
            };
            const Rect source = cell(u, v);
            renderer.quad(*frame.texture, cell(x, y),
                          {frame.uv.origin + source.origin * uvPerPoint, source.size * uvPerPoint}, paint);
        }
    }
}

}  // namespace

Sprite::Sprite() {
    setAnchor(anchor::kCentre);
}

Sprite::Sprite(std::string_view frameName) : Sprite() {
    setFrame(frameName);
}

Sprite::Sprite(std::string_view frameName, Vec2 size) : Sprite(frameName) {
    // After the frame, which has just set its own size.
    setSize(size);
}

void Sprite::setFrame(std::string_view frameName) {
    setFrame(frameName.empty() ? nullptr : Stage::current().assets().frame(frameName));
}

void Sprite::setFrame(const Frame* frame) {
    frame_ = frame;
    setSize(frame ? frame->size : Vec2{0, 0});
}

std::string_view Sprite::frameName() const {
    return frame_ ? std::string_view(frame_->name) : std::string_view();
}

void Sprite::draw(Renderer& renderer, const Paint& paint) {
    if (!frame_) return;
    // A trimmed frame with borders is sliced even at its default size, as `setFrame` takes the
    // untrimmed one.
    if (frame_->borders.any() && size() != frame_->drawn.size)
        return drawSliced(renderer, *frame_, frame_->borders, size(), paint);
    renderer.frame(*frame_, localBox(), paint);
}

void NineSlice::draw(Renderer& renderer, const Paint& paint) {
    if (!frame() || frame()->borders.any()) return Sprite::draw(renderer, paint);
    // A frame of 90 by 60 gets rims of 30 at the sides and 20 above and below.
    const Vec2 third = frame()->size / 3.0f;
    drawSliced(renderer, *frame(), {third.x, third.y, third.x, third.y}, size(), paint);
}

}  // namespace velor
