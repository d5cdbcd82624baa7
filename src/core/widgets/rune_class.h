#pragma once

#include <string_view>

#include "engine/nodes/sprite.h"

namespace velor {

/// The pictures of a bar. The fill shows where the stencil, scaled to the bar's value, is opaque.
struct BarFrames {
    std::string_view background;
    std::string_view fill;
    std::string_view stencil;
};

/// A bar or orb that shows a value from 0 to a maximum. The sprite itself is the background. It starts full.
class RuneClass : public Sprite {
public:
    enum class Orientation : int { Upward = 0, FromLeft = 1, FromRight = 2 };

    RuneClass(const BarFrames& frames, Vec2 size, Orientation orientation = Orientation::FromLeft);

    int value() const { return value_; }
    int maxValue() const { return maxValue_; }
    /// Shows only with the next `setValue`.
    void setMax(int maxValue) { maxValue_ = maxValue; }
    /// Clamps the value and glides to it. While the maximum is 0 it only keeps the value.
    void setValue(int value);
    /// Looks empty at once; the value stays.
    void setEmpty();

    Sprite& fill() const { return *fill_; }
    /// Scaled along the bar to the part that is filled.
    Node& stencil() const { return *stencil_; }

private:
    Vec2 stencilScale(float fraction) const;

    Orientation orientation_;
    int value_ = 0;
    int maxValue_ = 0;
    Sprite* fill_;
    Node* stencil_;
};

}  // namespace velor
