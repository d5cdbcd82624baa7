// What the leaderboard's rows and the view of one hero both write about an entry.
#pragma once

#include <string>

#include "engine/geometry.h"

namespace velor {

class Node;
struct PlayerClass;
struct RankObjectOpen;

inline constexpr int kRanksWithMedal = 3;

/// The picture of a place: a blank disc for one that has no medal.
std::string medalOf(int rank);

/// The name, from `left` onward and at most `width` long.
void addRankedName(Node& parent, Vec2 left, float width, const RankObjectOpen& entry);
/// The class and, after it, the master tier in its colour.
void addRankedClass(Node& parent, Vec2 left, float width, const RankObjectOpen& entry, const PlayerClass& player);

}  // namespace velor
