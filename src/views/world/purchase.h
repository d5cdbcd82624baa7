#pragma once

#include "core/ids/windows.h"

namespace velor {

class ActionDelegate;
struct ItemObjectOpen;

enum class PurchaseResult {
    Bought,         ///< At least one unit; fewer than were asked for if the funds or the room ran out.
    NothingBought,  ///< There were no funds or no room for even one.
    Refused,        ///< Not for sale in that quantity, or a check has failed.
};

/// Pays for the goods and puts them into the bag, topping up the stacks that are there first. Saves nothing.
PurchaseResult buy(ActionDelegate& owner, ShopKind shop, const ItemObjectOpen& goods, int count);

}  // namespace velor
