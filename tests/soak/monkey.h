// A player who has no idea what he is doing, and does it everywhere.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "drive/outcome.h"

namespace velor {

class Coverage;

struct MonkeyPlan {
    /// Decides the hero, the map, the device and every input. A run of seeds goes through all classes and maps.
    std::uint64_t seed = 1;
    int inputs = 0;
    /// Gets a line for every move. The game's log then goes to standard error, and a failure leaves a screenshot.
    std::ostream* diary = nullptr;
};

/// Plays one new game. It fails on a deaf screen, a failed check, a missing asset or text, belongings in disorder, or a
/// save that does not load, and then names the seed.
Outcome runMonkey(const MonkeyPlan& plan, Coverage& coverage);

}  // namespace velor
