/*
 * Gives a sprite the sheet's frame, stretches it to the design size and centres it.
 */
#include "views/common/full_screen.h"

#include "core/game_layer.h"
#include "engine/nodes/sprite.h"

namespace velor {

void coverScreen(Sprite& window) {
    window.setFrame("fullscreen.png");
    window.setSize(kDesignSize);
    window.setPosition(kDesignCentre);
}

}  // namespace velor
