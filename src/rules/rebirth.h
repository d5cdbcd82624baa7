// The rebirth ("reset"): back to level 1, for more potential and one more master point.
#pragma once

#include <span>

namespace velor {

class GameplayDelegate;
struct PlayerClass;

constexpr int kMostResets = 300;

/// What the next rebirth asks for. The rebirth token waives all but the tier.
struct RebirthTerms {
    int level;
    int masterTier;
    int gold;
    std::span<const int> materials;  ///< Item ids; one record of each is used up, whatever its count.
};

RebirthTerms rebirthTerms(int resets);
/// Whether these are more resets than a hero of that tier can have had. Such a character is not let into the world.
bool lacksTierForResets(int resets, int masterTier);
/// Whether the character in play has all that its next rebirth asks for, and may still have one.
bool meetsRebirthTerms(const PlayerClass& player);

/// Counts the rebirth and takes back the levels, the potential and the class skills. False when the wallet has
/// refused, which leaves the world.
bool beReborn(GameplayDelegate& game, PlayerClass& player);

}  // namespace velor
