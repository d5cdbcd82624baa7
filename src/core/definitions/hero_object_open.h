#pragma once

#include <string>

#include "core/ids/heroes.h"

namespace velor {

/// A hero class.
struct HeroObjectOpen {
    HeroClass id = HeroClass::None;
    bool gFlag = false;
    std::string name;
    float scale = 0;
};

}  // namespace velor
