// The treasure wheel. A run's first spin is paid for and names a kind of flag; each stop on that kind raises the
// run's rampart, and a stop on any other loses it.
#pragma once

#include <array>
#include <vector>

#include "core/check_value.h"

namespace velor {

class Random;
enum class HeroClass : int;

struct WheelCell {
    static constexpr int kChest = 0;

    int kind;   ///< One of the four flags, or kChest.
    int level;  ///< What a stop here adds to the rampart.
};

/// Clockwise from the top left corner.
inline constexpr std::array<WheelCell, 22> kWheelCells{{
    {1, 1}, {4, 3}, {2, 1}, {0, 1}, {3, 1}, {2, 3}, {4, 1}, {1, 2}, {4, 1}, {3, 1}, {2, 1},
    {4, 2}, {3, 3}, {4, 1}, {0, 1}, {1, 1}, {2, 1}, {1, 3}, {3, 1}, {1, 1}, {2, 2}, {3, 2},
}};

/// The points that a run may cost.
inline constexpr std::array kWheelStakes{2, 10, 20};
inline constexpr int kTopRampart = 6;

/// The light that runs round the cells. Where it stops follows from the length of the spin alone.
struct WheelSpin {
    int cellIndex = 0;
    int ticksLeft = 0;
    int slowFrom = 0;
    int tickCounter = 0;
    int ticksPerStep = 1;

    void start(HeroClass heroClass, Random& random);
    /// False when the light has come to rest.
    bool tick();
};

struct WheelRun {
    enum class Stop { Chest, Lost, Raised };

    int stake = kWheelStakes.front();
    int rampartLevel = 0;
    int spinCount = 0;
    int targetKind = 0;      ///< Valid after the first stop.
    bool runActive = false;  ///< The stake has been paid.

    void addTo(Digest& digest) const { digest.add(stake, rampartLevel, spinCount, targetKind, runActive); }

    Stop stopOn(WheelCell cell);
    /// No further spin is allowed.
    bool runFull() const { return rampartLevel >= kTopRampart; }
    /// What a claim as points pays.
    int points() const;
    void finish() { *this = {.stake = stake}; }
};

/// The points of that level at the lowest stake. A rampart that has overshot the top is worth nothing.
int rampartMultiplier(int level);
/// How many times the lowest stake this one is.
int stakeFactor(int stake);

/// The item of a claim; 0 for a level or a stake that has none.
int drawRampartPrize(int stake, int level, Random& random);
/// The item of a first stop on a chest.
int drawChestPrize(int stake, Random& random);
/// Every item that a claim, or a stop on the chest, may give.
std::vector<int> rampartPrizes(int stake, int level);
std::vector<int> chestPrizes(int stake);

}  // namespace velor
