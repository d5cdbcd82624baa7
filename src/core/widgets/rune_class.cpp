/*
 * Draws a bar whose fill keeps its size and is cut by a stencil. Changing the value only scales
 * the stencil along the bar's direction, from the edge where the filling starts, so the fill's
 * picture is never squeezed.
 */
#include "core/widgets/rune_class.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/nodes/clip_node.h"

namespace velor {
namespace {

constexpr float kGlideSeconds = 0.5f;

Vec2 wholeHalf(Vec2 size) {
    // Whole points only: a side of 25 gives 12.
    return glm::trunc(size / 2.0f);
}

/// The edge from which the bar fills.
Vec2 rootOf(RuneClass::Orientation orientation) {
    if (orientation == RuneClass::Orientation::Upward) return anchor::kBottom;
    return orientation == RuneClass::Orientation::FromLeft ? anchor::kLeft : anchor::kRight;
}

}  // namespace

RuneClass::RuneClass(const BarFrames& frames, Vec2 size, Orientation orientation)
    : Sprite(frames.background, size), orientation_(orientation) {
    const auto stencil = std::make_shared<Sprite>(frames.stencil);
    const Vec2 root = rootOf(orientation);
    stencil->setAnchor(root);
    // Moves the stencil's anchor to the matching edge: from the left, a stencil 100 wide is placed
    // at x = -50.
    stencil->setPosition((root * 2.0f - 1.0f) * wholeHalf(stencil->size()));
    stencil_ = stencil.get();
    fill_ = &add<ClipNode>({.at = wholeHalf(size), .z = 10}, stencil).add<Sprite>({}, frames.fill);
}

void RuneClass::setValue(int value) {
    value_ = value;
    // Without a maximum the value is kept as given and the bar stays as it is, which also avoids a
    // division by zero.
    if (maxValue_ == 0) return;
    // With a maximum of 120, a value of 150 becomes 120, -5 becomes 0, and 30 scales the stencil
    // to 0.25.
    value_ = std::max(0, std::min(value, maxValue_));
    stencil_->stopActs();
    stencil_->run(
        act::scaleTo(kGlideSeconds, stencilScale(static_cast<float>(value_) / static_cast<float>(maxValue_))));
}

void RuneClass::setEmpty() {
    // A glide still running would scale the stencil up again.
    stencil_->stopActs();
    stencil_->setScale(stencilScale(0));
}

Vec2 RuneClass::stencilScale(float fraction) const {
    return orientation_ == Orientation::Upward ? Vec2{1, fraction} : Vec2{fraction, 1};
}

}  // namespace velor
