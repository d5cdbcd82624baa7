// The character's lifetime counters that several places raise or read. The caller re-seals the character.
#pragma once

#include "core/records/char_object.h"

namespace velor {

/// The event draws that a character has in all.
inline constexpr int kEventDraws = 50;

/// Raises one of the counts of grants by which the gate of play bounds the wallet.
inline void countGrants(int& tally, int grants) {
    constexpr int kMost = 20'000'000;
    if (tally < kMost) tally += grants;
}

/// Goes with every grant of honour.
inline void countHonourGrant(CharObject& character) {
    countGrants(character.cc20, 1);
}

/// One more fixed prize. The collector's visits and the dragon's sure drop are timed by this count.
inline void countPrize(CharObject& character) {
    constexpr int kMost = 99'999'999;
    character.cpb1 = character.cpb1 >= kMost ? 1 : character.cpb1 + 1;
}

}  // namespace velor
