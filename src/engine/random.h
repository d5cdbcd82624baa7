#pragma once

#include <cstdint>

#include "engine/numbers.h"

namespace velor {

/// The source of every draw. Each operation below takes exactly one.
class Random {
public:
    virtual ~Random() = default;

    /// A draw in [0, 1): it never rounds up to 1.
    virtual float unit() = 0;

    /// int(draw * count): an index into `count` entries, or 0 when there are none.
    int below(int count) {
        const int index = toInt(unit() * static_cast<float>(count));
        return count > 0 && index >= count ? count - 1 : index;
    }

    /// True with a chance of `percent` in 100.
    bool chance(float percent) { return unit() * 100 < percent; }
};

/// The same seed gives the same draws on every machine.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    float unit() override;

private:
    std::uint64_t state_;
};

}  // namespace velor
