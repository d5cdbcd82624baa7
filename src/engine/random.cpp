#include "engine/random.h"

namespace velor {

float SeededRandom::unit() {
    // A counter, scrambled by two multiplications: neighbouring seeds give unrelated draws.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;

    // A float holds 24 bits exactly, so the quotient cannot round up to 1.
    constexpr int kBits = 24;
    return static_cast<float>(bits >> (64 - kBits)) / (1 << kBits);
}

}  // namespace velor
