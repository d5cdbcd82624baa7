#pragma once

namespace velor {

class Sprite;

/// Makes the window a dark sheet over the whole screen.
void coverScreen(Sprite& window);

}  // namespace velor
