#pragma once

#include "engine/clock.h"

namespace velor {

class World;

/// The world's slow clock, which runs twice a second. A tick in which the map changes or the world is left ends there.
class Tick {
public:
    explicit Tick(World& world);

    void run();

private:
    /// The minute's work is done once in this many ticks and one.
    static constexpr int kMinuteTicks = 120;

    void checkSpeed();
    void countMinute();

    World& world_;
    UnixTime speedBase_;  ///< When the speed was last checked.
    int speedTicks_ = 0;
    int minuteTicks_ = kMinuteTicks;
    bool secondTick_ = false;  ///< The work of each second was done in the last tick.
};

}  // namespace velor
