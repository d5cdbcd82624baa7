#pragma once

#include <cstdint>

#include "engine/geometry.h"

namespace velor {

class Node;

/// The joystick: turns the place of one finger into a heading. A touch goes by its serial number, which is never 0.
class ControlMovePlay {
public:
    static constexpr Vec2 kCentre{120, 140};

    ControlMovePlay(Node& parent, float uiScale);

    /// Each gives true when the touch took, moved or freed the joystick.
    bool touchBegan(Vec2 point, std::uint32_t touch);
    bool touchMove(Vec2 point, std::uint32_t touch);
    bool touchEnd(std::uint32_t touch);
    /// Frees it whoever holds it.
    bool forceEnd();

    bool isHeld() const { return ownerTouchId_ != 0; }
    /// The last heading, in radians clockwise from the right.
    float getAngleMove() const;
    Vec2 knobPosition() const;

private:
    Node* knob_;
    float moveAngle_ = 0;  ///< Radians clockwise from straight up.
    std::uint32_t ownerTouchId_ = 0;
};

}  // namespace velor
