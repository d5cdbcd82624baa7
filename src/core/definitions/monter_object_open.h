#pragma once

#include <string>

namespace velor {

/// A kind of monster.
struct MonterObjectOpen {
    int id = 0;
    int model = 0;
    float scale = 0;
    std::string name;
    int aggroRange = 0;
};

}  // namespace velor
