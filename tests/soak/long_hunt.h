// A hero who is left on auto-play, on a field that the world boss visits.
#pragma once

#include <cstddef>
#include <functional>

#include "drive/outcome.h"
#include "engine/clock.h"

namespace velor {

/// The figures of one stretch of the hunt.
struct Lap {
    DateTime end;
    int kills = 0;
    int minutesAway = 0;  ///< That found the hero in a town: fallen, or shopping.
    bool metWorldBoss = false;
    /// The least of the samples, one a minute in the lap's second half: what a fight holds for a while is no growth.
    std::size_t heapBytes = 0;
    std::size_t nodes = 0;
    double microsecondsPerStep = 0;  ///< Of processor time.
};

struct HuntPlan {
    std::uint64_t seed = 1;  ///< Also decides the class.
    UnixTime start = SimulatedClock::kDefaultStart;
    int laps = 0;
    int minutesPerLap = 60;
    /// Whether the hero goes to town for potions. Otherwise they never run out, and one stay on the map lasts all day.
    bool shops = false;
};

/// Fails if the world is left, something is missing or out of order, or the save does not load afterwards.
Outcome runLongHunt(const HuntPlan& plan, const std::function<void(const Lap&)>& onLap);

}  // namespace velor
