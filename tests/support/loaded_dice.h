#pragma once

#include <optional>

#include "engine/random.h"

namespace velor {

/// Seeded draws, or always the same one.
struct LoadedDice final : Random {
    float unit() override { return fixed ? *fixed : seeded.unit(); }

    std::optional<float> fixed;
    SeededRandom seeded{1};
};

/// A base of its own, since the dice must outlive the driver.
struct WithLoadedDice {
    LoadedDice dice;
};

}  // namespace velor
