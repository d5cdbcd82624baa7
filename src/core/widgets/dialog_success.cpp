/*
 * Builds the toast in its constructor and leaves the rest to acts: a mask fades in while a bar
 * with badge and name rises from below, waits and removes everything.
 */
#include "core/widgets/dialog_success.h"

#include "core/game_layer.h"
#include "core/widgets/controls.h"
#include "engine/nodes/armature.h"

namespace velor {

DialogSuccess::DialogSuccess(std::string_view achievementName) {
    constexpr float kShownSeconds = 5;
    constexpr Vec2 kBadgeAt{55, 15};

    auto& mask = add<Sprite>({.at = kDesignCentre}, "bgmask.png", kDesignSize);
    mask.setOpacity(0);
    mask.run(act::fadeTo(0.2f, 255));

    auto& bar = add<Sprite>({.at = {400, -200}, .z = 5}, "bgmessage.png");
    bar.add<Armature>({.at = kBadgeAt, .z = 5, .scale = 0.35f}, "guangquan").play(0, Armature::Loop::Forever);
    bar.add<Sprite>({.at = kBadgeAt, .z = 15}, "btoption8.png");
    addLabel(bar, {.at = {120, 15}, .anchor = anchor::kLeft}, achievementName).shrinkToWidth(460);
    // The toast lasts 5.15 seconds: 0.15 to rise and 5 at rest. The removal takes the mask along,
    // as it removes the whole node.
    bar.run(act::sequence(act::moveTo(0.15f, {400, 400}), act::delay(kShownSeconds),
                          act::call([this] { removeFromParent(); })));
}

}  // namespace velor
