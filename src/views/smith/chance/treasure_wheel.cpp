/*
 * Holds the rules of the treasure wheel: how long a spin lasts and how it slows, what a stop does
 * to the run, and what the run is worth. Prizes come from tables with a column for each stake, in
 * the order of kWheelStakes. One set of functions draws from a table and another lists what it can
 * give, so that the caller can check the bag for room before it draws.
 */
#include "views/smith/chance/treasure_wheel.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/ids/heroes.h"
#include "core/ids/items.h"
#include "engine/random.h"

namespace velor {
namespace {

constexpr int kSlowestStep = 30;
// Indexed by level - 1, so level 4 is worth 35 times the stake's factor.
constexpr std::array<int, kTopRampart> kMultipliers{1, 3, 10, 35, 120, 400};

/// Wins the draws below its bound that no earlier entry has won.
struct Prize {
    float below = 0;
    int itemId = 0;
};
using Prizes = std::array<Prize, 6>;
using PrizesByStake = std::array<Prizes, kWheelStakes.size()>;

constexpr int kExp = item::kExpBooster;
constexpr int kLuck = item::kLuckBooster;
constexpr int kForge = item::kForgeStone;
constexpr int kSure = item::kSureStone;
constexpr int kTreasure = item::kWheelTreasure;
constexpr int kCurio = item::kWheelCurio;
constexpr int kStone = item::kPropertyStone;
constexpr int kRecipe = item::kRecipe;
/// One of the seven recipe materials. The same draw says which, so each entry reaches only some of them.
constexpr int kMaterial = -1;

// clang-format off
constexpr std::array<PrizesByStake, kTopRampart> kRampartPrizes{
    PrizesByStake{
        Prizes{{{0.5f, kExp}, {1, kLuck}}},
        Prizes{{{0.3f, kExp}, {0.6f, kLuck}, {1, kForge}}},
        Prizes{{{0.3f, kExp}, {0.6f, kLuck}, {1, kForge}}}},
    PrizesByStake{
        Prizes{{{0.2f, kExp}, {0.4f, kLuck}, {1, kForge}}},
        Prizes{{{0.2f, kExp}, {0.4f, kLuck}, {0.7f, kForge}, {1, kSure}}},
        Prizes{{{0.1f, kExp}, {0.2f, kLuck}, {0.6f, kForge}, {1, kSure}}}},
    PrizesByStake{
        Prizes{{{0.2f, kExp}, {0.4f, kLuck}, {0.7f, kForge}, {1, kSure}}},
        Prizes{{{0.1f, kExp}, {0.2f, kLuck}, {0.5f, kForge}, {0.8f, kSure}, {1, kMaterial}}},
        Prizes{{{0.1f, kExp}, {0.2f, kLuck}, {0.4f, kForge}, {0.6f, kSure}, {1, kMaterial}}}},
    PrizesByStake{
        Prizes{{{0.1f, kExp}, {0.2f, kLuck}, {0.4f, kForge}, {0.6f, kSure}, {1, kMaterial}}},
        Prizes{{{0.1f, kExp}, {0.2f, kLuck}, {0.35f, kForge}, {0.5f, kSure}, {0.8f, kMaterial}, {1, kTreasure}}},
        Prizes{{{0.1f, kExp}, {0.2f, kLuck}, {0.3f, kForge}, {0.4f, kSure}, {0.6f, kMaterial}, {1, kTreasure}}}},
    PrizesByStake{
        Prizes{{{0.1f, kExp}, {0.2f, kLuck}, {0.35f, kForge}, {0.5f, kSure}, {0.8f, kMaterial}, {1, kTreasure}}},
        Prizes{{{0.3f, kMaterial}, {0.6f, kTreasure}, {1, kRecipe}}},
        Prizes{{{0.3f, kMaterial}, {0.6f, kTreasure}, {1, kRecipe}}}},
    PrizesByStake{
        Prizes{{{0.4f, kMaterial}, {0.8f, kTreasure}, {1, kRecipe}}},
        Prizes{{{0.2f, kMaterial}, {0.4f, kTreasure}, {0.6f, kCurio}, {1, kRecipe}}},
        Prizes{{{0.3f, kMaterial}, {0.6f, kTreasure}, {0.75f, kCurio}, {0.9f, kStone}, {1, kRecipe}}}},
};

// The bounds in a row are running totals and must rise to 1. In the first row the third entry wins
// draws from 0.2 up to 0.4, a chance of one in five.
constexpr PrizesByStake kChestPrizes{
    Prizes{{{0.1f, kExp}, {0.2f, kLuck}, {0.4f, kForge}, {0.6f, kSure}, {1, kMaterial}}},
    Prizes{{{0.05f, kExp}, {0.1f, kLuck}, {0.3f, kForge}, {0.5f, kSure}, {1, kMaterial}}},
    Prizes{{{0.05f, kExp}, {0.1f, kLuck}, {0.3f, kForge}, {0.5f, kSure}, {0.9f, kMaterial}, {1, kTreasure}}},
};
// clang-format on

constexpr int kMaterials = item::kRecipeMaterial7 - item::kRecipeMaterial1 + 1;

/// Null for a stake that the wheel does not take.
const Prizes* prizesAt(const PrizesByStake& table, int stake) {
    const auto column = std::ranges::find(kWheelStakes, stake);
    return column == kWheelStakes.end() ? nullptr : &table[std::distance(kWheelStakes.begin(), column)];
}

int drawPrize(const PrizesByStake& table, int stake, Random& random) {
    const Prizes* prizes = prizesAt(table, stake);
    if (!prizes) return 0;

    const float draw = random.unit();
    // The first bound above the draw wins, so the order of entries matters. Unfilled entries have
    // a bound of 0, which no draw from 0 upwards falls below.
    for (const Prize& prize : *prizes) {
        if (draw >= prize.below) continue;
        // The draw that picked the entry also picks the material: 0.75 * 7 is 5.25, which gives
        // the sixth. The remainder keeps the result inside the seven ids.
        return prize.itemId == kMaterial ? item::kRecipeMaterial1 + toInt(draw * kMaterials) % kMaterials
                                         : prize.itemId;
    }
    return 0;
}

/// Every item of those prizes, with each material that a draw may name.
std::vector<int> idsOf(const Prizes* prizes) {
    std::vector<int> itemIds;
    // A null table turns into an array of empty entries, whose id 0 is left out below, so an
    // unknown stake gives an empty list.
    for (const Prize& prize : prizes ? *prizes : Prizes{}) {
        if (prize.itemId == kMaterial) {
            for (int material = 0; material < kMaterials; ++material)
                itemIds.push_back(item::kRecipeMaterial1 + material);
        } else if (prize.itemId != 0) {
            itemIds.push_back(prize.itemId);
        }
    }
    return itemIds;
}

}  // namespace

void WheelSpin::start(HeroClass heroClass, Random& random) {
    const float plain = 210 + 300 * random.unit();
    ticksLeft = toInt(plain + static_cast<float>(10 * raw(heroClass)) * random.unit());
    // The wheel slows over the last 60 percent of its ticks: of 300, the first 120 move one cell
    // each. cellIndex is not reset, so a spin goes on from the cell where the last one stopped.
    slowFrom = toInt(0.6f * static_cast<float>(ticksLeft));
    tickCounter = 0;
    ticksPerStep = 1;
}

bool WheelSpin::tick() {
    const int before = ticksLeft--;
    // The last tick ends the spin without a step, so a spin of 300 ticks gives true 299 times.
    if (before < 2) return false;
    if (++tickCounter < ticksPerStep) return true;

    tickCounter = 0;
    // Once slowing begins, each step makes the wait for the next one a tick longer, up to
    // kSlowestStep.
    if (ticksPerStep < kSlowestStep && before <= slowFrom) ++ticksPerStep;
    cellIndex = (cellIndex + 1) % static_cast<int>(kWheelCells.size());
    return true;
}

WheelRun::Stop WheelRun::stopOn(WheelCell cell) {
    // The first stop sets the kind that later stops must match. A chest therefore pays only on the
    // first stop; in a run that goes on after another kind, it counts as a miss.
    if (spinCount++ == 0) targetKind = cell.kind;
    if (cell.kind != targetKind) return Stop::Lost;
    if (cell.kind == WheelCell::kChest) return Stop::Chest;
    // Levels add up: raises of 1 and 2 bring the rampart to 3, worth 10 instead of 1 + 3.
    rampartLevel += cell.level;
    return Stop::Raised;
}

int WheelRun::points() const {
    return rampartMultiplier(rampartLevel) * stakeFactor(stake);
}

int rampartMultiplier(int level) {
    // Level 0, a run with nothing raised yet, is worth 0, as is a level above the top.
    return isBetween(level, 1, kTopRampart) ? kMultipliers[level - 1] : 0;
}

int stakeFactor(int stake) {
    // Counts in units of the smallest stake, which must come first in kWheelStakes. The division
    // drops any remainder, so the stakes should be multiples of it.
    return stake / kWheelStakes.front();
}

int drawRampartPrize(int stake, int level, Random& random) {
    // The result 0 stands for no prize, for a level or stake outside the tables.
    return isBetween(level, 1, kTopRampart) ? drawPrize(kRampartPrizes[level - 1], stake, random) : 0;
}

int drawChestPrize(int stake, Random& random) {
    return drawPrize(kChestPrizes, stake, random);
}

std::vector<int> rampartPrizes(int stake, int level) {
    // Reads the same cell of the table as drawRampartPrize; the two must stay in step, or the
    // check for room would cover other items than the draw.
    return isBetween(level, 1, kTopRampart) ? idsOf(prizesAt(kRampartPrizes[level - 1], stake)) : std::vector<int>{};
}

std::vector<int> chestPrizes(int stake) {
    return idsOf(prizesAt(kChestPrizes, stake));
}

}  // namespace velor
