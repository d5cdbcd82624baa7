// The lucky-stick draw: six digits roll and stop from left to right, and each stick scores where its own digits match.
#pragma once

#include <array>
#include <vector>

#include "core/records/item_object.h"

namespace velor {

class Random;

inline constexpr int kStickDigits = 6;
inline constexpr int kMostSticks = 5;
/// No higher score is shown or paid.
inline constexpr int kTopStickScore = 80;

using StickDigits = std::array<int, kStickDigits>;

/// What is written on a stick.
struct Stick {
    int level = 0;
    StickDigits digits{};

    static Stick of(const ItemObject& item);
};

struct StickDraw {
    enum class Phase { Idle, Spinning, RewardReady };

    Phase phase = Phase::Idle;
    std::vector<Stick> sticks;
    StickDigits digits{};
    int stoppedDigits = 0;
    int ticksToStop = 0;

    void addTo(Digest& digest) const;

    void start(std::vector<Stick> played, Random& random);
    /// Rolls the digits that still roll. True when one of them has stopped; the last ends the spin.
    bool tick(Random& random);

    /// Over the digits that have stopped.
    int scoreOf(const Stick& stick) const;
    int score() const;
};

/// 1 to 5 for any score above 0.
int honourForScore(int score);

}  // namespace velor
