/*
 * Draws a joystick and turns one finger's place into a heading. A touch that begins within 80 of
 * the centre owns the stick, and other touches are ignored until it ends or forceEnd() drops it.
 * Letting go centres the knob but keeps the last angle, so isHeld() is what tells a live heading
 * from an old one.
 */
#include "scene/hud/control_move_play.h"

#include <cmath>
#include <numbers>

#include "engine/nodes/sprite.h"

namespace velor {
namespace {

constexpr float kCaptureRadius = 80;
constexpr float kKnobOffset = 40;

Sprite& addPicture(Node& parent, std::string_view frame, float uiScale) {
    auto& sprite = parent.add<Sprite>({.at = ControlMovePlay::kCentre, .z = 10}, frame);
    sprite.setScaleY(uiScale);
    return sprite;
}

}  // namespace

ControlMovePlay::ControlMovePlay(Node& parent, float uiScale) {
    addPicture(parent, "btmovecontrol_main.png", uiScale);
    knob_ = &addPicture(parent, "btmovecontrol.png", uiScale);
}

bool ControlMovePlay::touchBegan(Vec2 point, std::uint32_t touch) {
    if (isHeld() || glm::distance(point, kCentre) > kCaptureRadius) return false;
    ownerTouchId_ = touch;
    return touchMove(point, touch);
}

bool ControlMovePlay::touchMove(Vec2 point, std::uint32_t touch) {
    if (touch != ownerTouchId_) return false;
    // Up gives 0, right π/2, down π and left 3π/2. For a finger 30 to the right, atan2(30, 0) is
    // π/2, and π less that is π/2 again.
    moveAngle_ = std::numbers::pi_v<float> - std::atan2(point.x - kCentre.x, kCentre.y - point.y);
    knob_->setPosition(kCentre + kKnobOffset * Vec2{std::sin(moveAngle_), std::cos(moveAngle_)});
    return true;
}

bool ControlMovePlay::touchEnd(std::uint32_t touch) {
    return touch == ownerTouchId_ && forceEnd();
}

bool ControlMovePlay::forceEnd() {
    if (!isHeld()) return false;
    ownerTouchId_ = 0;
    knob_->setPosition(kCentre);
    return true;
}

float ControlMovePlay::getAngleMove() const {
    return static_cast<float>(moveAngle_ - std::numbers::pi / 2);
}

Vec2 ControlMovePlay::knobPosition() const {
    return knob_->position();
}

}  // namespace velor
