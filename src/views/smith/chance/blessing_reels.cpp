/*
 * Holds the rules of the blessing draw: how the needle turns and brakes, which sector it rests on,
 * and what each stop wins. The window calls start, tick and brake, ticks on until tick gives
 * false, then passes sector() to stopOn.
 */
#include "views/smith/chance/blessing_reels.h"

#include <algorithm>

#include "core/ids/items.h"
#include "rules/dice.h"

namespace velor {
namespace {

constexpr int kFullTurn = 360;
constexpr int kTopSpeed = 50;
constexpr int kLeastSpeed = 5;

constexpr BlessingPrize kWeakToken{item::kSectToken, 1};
constexpr BlessingPrize kFullToken{item::kSectToken, 0};
constexpr Band<BlessingPrize> kMiddlePrizes[]{{2, kFullToken}, {3, {item::kResistCharm, 0}}, {100, kWeakToken}};
constexpr std::array<int, kBlessingSlots + 1> kPoints{0, 1, 3, 10, 20, 50};

}  // namespace

void Needle::start() {
    speed = kTopSpeed;
    freeSpinning = true;
}

void Needle::brake(Random& random) {
    stopBudget = 1000 + random.below(300);
    freeSpinning = false;
}

bool Needle::tick() {
    rotation += speed;
    // The wrap leaves out exactly 360, so sector() must take that angle too; its loop stops at the
    // last entry.
    if (rotation > kFullTurn) rotation -= kFullTurn;
    if (freeSpinning) return true;

    speed = std::max(speed - 1, kLeastSpeed);
    stopBudget -= speed;
    return stopBudget > 0;
}

int Needle::sector() const {
    int index = 0;
    while (index + 1 < std::ssize(kDial) && rotation >= kDial[index].end) ++index;
    return index;
}

std::optional<BlessingPrize> BlessingDraw::stopOn(int sector, Random& random) {
    const int slot = stops++;
    sectors[slot] = sector;
    if (slot == 0) return kWeakToken;

    // Sectors 1, 1, 3 win twice, then end the draw with nothing. Five equal ones end it with the
    // full token.
    const bool repeats = sector == sectors[slot - 1];
    isOver = !repeats || stops == kBlessingSlots;
    if (!repeats) return std::nullopt;
    return isOver ? kFullToken : Dice(random).choose(kMiddlePrizes);
}

std::string BlessingDraw::names() const {
    std::string list;
    for (int slot = 0; slot < stops; ++slot) {
        if (slot > 0) list += ',';
        list += kDial[sectors[slot]].name;
    }
    return list;
}

int blessingPointsFor(int prizes) {
    return kPoints[prizes];
}

}  // namespace velor
