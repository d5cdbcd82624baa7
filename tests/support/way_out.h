// Whether a player can still get back to playing.
#pragma once

#include "drive/outcome.h"

namespace velor {

class city;
class Driver;
class Node;

bool isWithin(const Node* node, const Node& window);
/// Null when none is open.
const Node* topmostWindow(const city& scene);

/// Whether the world takes every kind of input: the back key, touches on the map, and all the HUD's menus.
Outcome takesAllInput(const city& scene);

/// Presses the close buttons, topmost first, until no window is left and the world takes all input, or has been left.
Outcome closeEveryWindow(Driver& driver);

}  // namespace velor
