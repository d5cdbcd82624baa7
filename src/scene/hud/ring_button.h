#pragma once

#include <functional>

#include "core/widgets/control_object.h"

namespace velor {

class Label;

/// A button of the skill ring. `controlId` is its hotkey: 0 none, a skill's id, or kItemHotkeys plus an item's id.
/// `isFilled` says that it can be pressed now, and `controlValue` is the cooldown that it shows.
class RingButton : public ControlObject {
public:
    static constexpr int kItemHotkeys = 1000;

    static constexpr bool isSkillHotkey(int hotkey) { return hotkey > 0 && hotkey <= kItemHotkeys; }

    /// The main button is the large one, which makes the plain attack while it holds nothing.
    explicit RingButton(bool main);

    bool isMain() const { return isItem; }
    bool holdsSkill() const { return isSkillHotkey(controlId); }

    /// Takes a hotkey and its icon; an empty frame shows that of an empty button.
    void hold(int hotkey, std::string_view iconFrame = "");
    /// Writes the seconds left, or nothing from 0 down.
    void showCooldown(int seconds);
    void showCount(int count);
    /// Dips and comes back, each in `seconds`; it is ready again afterwards unless it is cooling down.
    void pulse(float seconds);
    /// Shows or removes the sign that invites a new hotkey.
    void showAssignable(bool assignable);

private:
    Label* label_;
    Watch<> assignSign_;
};

/// Makes the button dip and come back, each in `seconds`. It is not ready until `isReady` says so at the end.
void pulseButton(ControlObject& button, float seconds, std::function<bool()> isReady);

}  // namespace velor
