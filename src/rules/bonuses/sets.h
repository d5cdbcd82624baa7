// The bonuses of the golden sets, for both stat engines and for the item cards.
#pragma once

#include <array>
#include <span>

#include "core/records/item_object.h"

namespace velor {

/// One line of a set, and the worn pieces that it takes. A complete set has all of its lines, however small it is.
struct SetBonus {
    static constexpr int kComplete = 99;  ///< As `pieces`: only the complete set has it.

    int pieces;
    OptionLine line;

    constexpr bool isActive(int worn, int setSize) const { return worn >= pieces || worn >= setSize; }
};

/// In the order in which a card lists them; none for a set without bonuses.
std::span<const SetBonus> setBonuses(int setId);
/// The pieces that make the set complete.
int setSize(int setId);

/// Counts worn pieces by set. Only the first four sets that it meets count.
class SetTally {
public:
    struct Entry {
        int setId = 0;
        int worn = 0;
    };

    /// Ignores an item outside any set.
    void count(int setId);
    const std::array<Entry, 4>& entries() const { return entries_; }

private:
    std::array<Entry, 4> entries_{};
};

}  // namespace velor
