#pragma once

#include <string>

namespace velor {

class GameControl;

/// One line of JSON: the screen, the tags of its open windows and, in the world, how the character stands.
std::string describeState(GameControl& game);

}  // namespace velor
