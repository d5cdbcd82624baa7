#pragma once

namespace velor {

struct PlayerClass;

/// What the hero's worn items are worth in the rankings: their grades, times their upgrades and lines.
int wealthScore(const PlayerClass& player);

}  // namespace velor
