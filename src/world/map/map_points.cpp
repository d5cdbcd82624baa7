/*
 * Picks random points in boxes and keeps points inside the map. The random helpers come down to
 * `pointFrom`, which draws x before y; swapping the draws would change the points that the same
 * sequence yields.
 */
#include "world/map/map_points.h"

#include <algorithm>

#include "engine/random.h"

namespace velor {

Vec2 truncated(Vec2 point) {
    return Vec2(toInt(point.x), toInt(point.y));
}

Vec2 pointFrom(Vec2 corner, Vec2 extent, Random& random) {
    const float x = corner.x + random.unit() * extent.x;
    const float y = corner.y + random.unit() * extent.y;
    return {x, y};
}

Vec2 scatter(Vec2 centre, float reach, Random& random) {
    return pointFrom(centre + reach, Vec2(-2 * reach), random);
}

Vec2 innerPoint(Vec2 mapSize, Random& random) {
    const Vec2 centre = truncated(mapSize * 0.5f);
    // For a width of 1000 the corner is 500 + 125 = 625 and the extent -250, so x runs from 625
    // back to 375.
    return truncated(pointFrom(centre + truncated(centre * 0.25f), centre * -0.5f, random));
}

Vec2 widePoint(Vec2 mapSize, Random& random) {
    const Vec2 centre = truncated(mapSize * 0.5f);
    return truncated(pointFrom(centre - truncated(centre * 0.5f), centre, random));
}

Vec2 withinWalls(Vec2 point, Vec2 mapSize) {
    constexpr float kMargin = 20;
    // The upper limit is applied last, so it wins on a map narrower than 40.
    return truncated({std::min(std::max(point.x, kMargin), mapSize.x - kMargin),
                      std::min(std::max(point.y, kMargin), mapSize.y - kMargin)});
}

}  // namespace velor
