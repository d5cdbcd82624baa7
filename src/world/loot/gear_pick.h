#pragma once

#include <vector>

#include "core/ids/items.h"

namespace velor {

class Random;
struct PlayerClass;

/// The plain gear of one item level, within a range of kinds.
struct GearPick {
    int level;
    ItemKind firstKind = ItemKind::Weapon;
    ItemKind lastKind = ItemKind::Trousers;
    bool orBelow = false;               ///< Any lower level will do too.
    int barredId = item::kForgedRelic;  ///< Never picked.
};

/// Draws one definition from the whole item table, never twice: its id if it is such gear, else 0.
int pickGear(const PlayerClass& player, Random& random, const GearPick& wanted);
/// Every id that a pick may give, but 0.
std::vector<int> pickableGear(const PlayerClass& player, const GearPick& wanted);

}  // namespace velor
