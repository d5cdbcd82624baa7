/*
 * Draws a skill button with a clipped icon and one label that serves for both cooldown and count.
 * `isFilled` tells whether the button may be used, and controlValue holds the seconds of cooldown
 * shown. A pulse empties the button and at its end fills it only if no cooldown is left; otherwise
 * the button's owner has to fill it.
 */
#include "scene/hud/ring_button.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/widgets/controls.h"
#include "engine/nodes/clip_node.h"

namespace velor {

RingButton::RingButton(bool main) : ControlObject(main ? "btskillcontrol02.png" : "btskillcontrol12.png") {
    isItem = main;
    setSize(main ? Vec2{48, 48} : Vec2{40, 40});
    const Vec2 centre = size() / 2.0f;
    const auto stencil = std::make_shared<Sprite>(main ? "btskillcontrol02_non_ct.png" : "btskillcontrol12_non_ct.png");
    iconSprite = &add<ClipNode>({.at = centre, .z = -5}, stencil).add<Sprite>({.scale = main ? 1.25f : 1.0f});
    label_ = &add<Label>({.at = centre - Vec2{0, 3}, .z = 20}, "blood_number_bold.fnt");
}

void RingButton::hold(int hotkey, std::string_view iconFrame) {
    controlId = hotkey;
    setIcon(!iconFrame.empty() ? iconFrame : isMain() ? "skillicon0.png" : "btskillcontrol1_non_ct.png");
    showCooldown(0);
}

void RingButton::showCooldown(int seconds) {
    controlValue = static_cast<std::uint32_t>(std::max(seconds, 0));
    label_->setText(seconds > 0 ? std::to_string(seconds) : "");
}

void RingButton::showCount(int count) {
    // Leaves controlValue alone, so a count does not keep a pulse from filling the button.
    label_->setText(std::to_string(count));
}

void RingButton::pulse(float seconds) {
    pulseButton(*this, seconds, [this] { return controlValue == 0; });
}

void RingButton::showAssignable(bool assignable) {
    assignSign_.remove();
    if (!assignable) return;
    stopActs();
    // A pulse stopped midway leaves the button shrunk, so its scale is put back here.
    setScale(1);
    showCooldown(0);
    isFilled = true;
    assignSign_ = add<Sprite>({.at = size() / 2.0f, .z = 100}, "btadd.png");
}

void pulseButton(ControlObject& button, float seconds, std::function<bool()> isReady) {
    // Drops an earlier pulse together with its closing call, which would otherwise fill the button
    // too soon.
    button.stopActs();
    button.isFilled = false;
    button.run(act::sequence(act::scaleTo(seconds, 0.9f), act::scaleTo(seconds, 1.0f),
                             act::call([&button, isReady = std::move(isReady)] {
                                 if (isReady()) button.isFilled = true;
                             })));
}

}  // namespace velor
