#pragma once

#include <array>
#include <string>

#include "core/check_value.h"

namespace velor {

/// A character of the world who offers services.
struct NpcObjectOpen {
    int id = 0;
    int model = 0;
    std::string name;
    std::string text;  ///< The greeting; also a tip on the loading screen.
    float scale = 0;
    std::array<int, 8> services{};
    int bValue = 0;  ///< The world node where the NPC stands; below 2 for none or a special place.
    CheckValue staticCk = 0;
};

}  // namespace velor
