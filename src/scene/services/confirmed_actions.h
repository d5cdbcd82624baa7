#pragma once

#include <cstddef>

#include "core/ids/dialogs.h"

namespace velor {

class city;

// The prices that an offer names and its confirmation takes.
inline constexpr std::size_t kSecondChestStones = 3;
inline constexpr std::size_t kThirdChestStones = 5;
inline constexpr int kFixedPrizeScore = 500;
inline constexpr int kRandomPrizeScore = 1000;

/// Does what the player has confirmed in a dialog, for a character that has just been verified. An item that pays for
/// something goes as a whole, whatever its count.
void carryOut(city& scene, DialogType type, int kind);

}  // namespace velor
