// Where on a map things appear. Each random point takes two draws: x, then y.
#pragma once

#include "engine/geometry.h"

namespace velor {

class Random;

/// Without its fractions.
Vec2 truncated(Vec2 point);

/// A point at most `reach` from `centre` along each axis.
Vec2 scatter(Vec2 centre, float reach, Random& random);
/// A point of the square from `corner` that reaches `extent` along each axis; a negative extent reaches back.
Vec2 pointFrom(Vec2 corner, Vec2 extent, Random& random);

/// Within the middle quarter of the map along each axis.
Vec2 innerPoint(Vec2 mapSize, Random& random);
/// Within its middle half.
Vec2 widePoint(Vec2 mapSize, Random& random);

/// The nearest point that keeps clear of the map's wall.
Vec2 withinWalls(Vec2 point, Vec2 mapSize);

}  // namespace velor
