// Soul gems ("linh hồn") and the soul worlds that they form, for the stat engine, the item card and the smith.
#pragma once

#include <array>

#include "core/ids/items.h"
#include "core/records/item_object.h"

namespace velor {

/// The three slots of a `soulCode`. Each is 0 (no hole), kOpenSoulHole, or the grade of the gem in it.
using SoulSlots = std::array<int, 3>;
constexpr int kOpenSoulHole = 69;

SoulSlots soulSlots(int soulCode);
int soulCodeOf(const SoulSlots& slots);

constexpr bool holdsSoul(int slot) {
    return slot != 0 && slot != kOpenSoulHole;
}

/// The item id of the gem in a slot, and the other way round.
constexpr int soulGemOf(int slot) {
    return slot + item::kFirstSoul - 1;
}
constexpr int soulSlotOf(int gemId) {
    return gemId - item::kFirstSoul + 1;
}

/// Item ids of gems, slot by slot; 0 for none.
using SoulGems = std::array<int, 3>;

/// The gems that count: those before the first slot without one.
SoulGems activeSoulGems(int soulCode);
/// What a gem gives by itself; an empty line for anything else.
OptionLine soulGemLine(int gemId);

/// Gems that, in this order and in the right kind of item, give more than their own lines.
struct SoulWorld {
    const char* englishName;
    const char* vietnameseName;
    ItemKind firstKind;
    ItemKind lastKind;
    SoulGems gems;
    std::array<OptionLine, 4> lines;  ///< The last may be empty.
};

/// Null when the gems form none.
const SoulWorld* findSoulWorld(ItemKind kind, const SoulGems& gems);

}  // namespace velor
