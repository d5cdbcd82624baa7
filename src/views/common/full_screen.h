#pragma once

namespace velor {

class Sprite;

/// Makes the window a dark sheet over the whole screen. If it lies above the bottom bar, which no window locks, that
/// takes no touches through it.
void coverScreen(Sprite& window);

}  // namespace velor
