#include "views/common/full_screen.h"

#include "core/game_layer.h"
#include "engine/nodes/sprite.h"

namespace velor {
namespace {

constexpr float kBottomBarHeight = 50;

class TouchShield : public Node {
    TouchClaim claimTouch(const Touch& touch) override {
        return covers(touch.location) ? TouchClaim::Swallow : TouchClaim::None;
    }
};

}  // namespace

void coverScreen(Sprite& window) {
    window.setFrame("bgmask.png");
    window.setSize(kDesignSize);
    window.setPosition(kDesignCentre);
    // One mask alone lets the HUD show through the text.
    window.add<Sprite>({.at = kDesignCentre, .z = -1}, "bgmask.png", kDesignSize);
    window.add<TouchShield>({.z = -1}).setSize({kDesignSize.x, kBottomBarHeight});
}

}  // namespace velor
