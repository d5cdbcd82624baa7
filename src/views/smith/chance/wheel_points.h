// The points that the treasure wheel takes and pays: the score won on the hunting ground.
#pragma once

#include <optional>

#include "core/records/item_object.h"

namespace velor {

class Random;
struct PlayerClass;

int wheelPoints(const PlayerClass& player);

/// Takes the points from the tokens in the bag's order, and gives the tokens that it has used up and removed. Nothing,
/// and no change, when they hold too few.
std::optional<ItemList> payWheelPoints(PlayerClass& player, int points);

/// Fills the tokens in the bag's order, and gives a new one with the rest (null when there is no rest). Nothing, and
/// no change, when that token cannot be made. `points` must fit one token.
std::optional<ItemPtr> earnWheelPoints(PlayerClass& player, Random& random, int points);

}  // namespace velor
