#pragma once

#include <deque>
#include <initializer_list>

#include "engine/random.h"

namespace velor {

/// Gives the listed draws in order, and `fallback` after them.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom(std::initializer_list<float> draws = {}, float fallback = 0) : draws(draws), fallback(fallback) {}

    float unit() override {
        ++taken;
        if (draws.empty()) return fallback;
        const float draw = draws.front();
        draws.pop_front();
        return draw;
    }

    std::deque<float> draws;
    float fallback;
    int taken = 0;
};

}  // namespace velor
