/*
 * Looks a journey's price up in one table of rising level bounds, whose last bound, INT_MAX,
 * leaves room for the highest levels.
 */
#include "rules/travel_fee.h"

#include <climits>

#include "rules/dice.h"

namespace velor {

int travelFee(int requiredLevel) {
    constexpr Band<int> kFeeBelowLevel[]{{2, 100},      {6, 1'000},        {21, 3'000},   {81, 5'000},
                                         {131, 15'000}, {171, 25'000},     {221, 45'000}, {261, 65'000},
                                         {281, 95'000}, {INT_MAX, 155'000}};
    return Dice::outcomeAt(kFeeBelowLevel, requiredLevel);
}

}  // namespace velor
