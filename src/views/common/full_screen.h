#pragma once

#include "core/game_layer.h"
#include "engine/nodes/sprite.h"

namespace velor {

/// Makes the window a dark sheet over the whole screen. It is two masks: one alone lets the HUD show through the text.
inline void coverScreen(Sprite& window) {
    window.setFrame("bgmask.png");
    window.setSize(kDesignSize);
    window.setPosition(kDesignCentre);
    window.add<Sprite>({.at = kDesignCentre, .z = -1}, "bgmask.png", kDesignSize);
}

}  // namespace velor
