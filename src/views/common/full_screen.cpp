#include "views/common/full_screen.h"

#include "core/game_layer.h"
#include "engine/nodes/sprite.h"

namespace velor {

void coverScreen(Sprite& window) {
    window.setFrame("bgmask.png");
    window.setSize(kDesignSize);
    window.setPosition(kDesignCentre);
    // One mask alone lets the HUD show through the text.
    window.add<Sprite>({.at = kDesignCentre, .z = -1}, "bgmask.png", kDesignSize);
}

}  // namespace velor
