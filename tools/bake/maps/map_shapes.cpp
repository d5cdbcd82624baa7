/*
 * Turns the words of a map command into a function that gives a depth in cells for a spot.
 * readShape looks the first word up in a table of readers. The chosen reader takes its numbers at
 * once and returns a closure over them, so the script is not needed when the shape is later
 * evaluated. Roads, trails and landings share one distance-to-lines shape, and patches are cut
 * from the noise below. The sign of the result is what counts as inside or outside, so "outside"
 * merely negates another shape.
 */
#include "bake/maps/map_shapes.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace velor {
namespace {

using Line = std::vector<Spot>;

constexpr float kFarAway = 1000;

Spot readSpot(CommandReader& reader) {
    const float x = reader.number();
    return {x, reader.number()};
}

/// Cuts every corner, twice over. The ends stay.
Line rounded(Line line) {
    // Each pass replaces a stretch by its points at 1/4 and 3/4 and keeps both ends, so n points
    // become 2n: 3 points give 6, then 12. The line must hold at least one point.
    for (int pass = 0; pass < 2; ++pass) {
        Line finer{line.front()};
        for (size_t i = 1; i < line.size(); ++i) {
            for (const float share : {0.25f, 0.75f}) finer.push_back(glm::mix(line[i - 1], line[i], share));
        }
        finer.push_back(line.back());
        line = std::move(finer);
    }
    return line;
}

// A spot is inside if it lies within half the width of the nearest line. With no lines at all the
// distance stays at kFarAway, so every ordinary spot is far outside. A line of a single point has
// no stretch to measure and adds nothing.
Shape along(std::vector<Line> lines, float width) {
    return [lines = std::move(lines), width](Spot spot) {
        float nearest = kFarAway;
        for (const Line& line : lines) {
            for (size_t i = 1; i < line.size(); ++i) {
                nearest = std::min(nearest, distanceToLine(spot, line[i - 1], line[i]));
            }
        }
        return width / 2 - nearest;
    };
}

Shape readDisc(CommandReader& reader, const MapLayout&, uint32_t) {
    const Spot centre = readSpot(reader);
    Spot radius(reader.number());
    if (reader.more()) radius.y = reader.number();
    if (std::min(radius.x, radius.y) <= 0) reader.fail("a radius must be above 0");
    // The length is 1 on the edge, so the depth is 0 there and equals the smaller radius at the
    // centre. With radii 4 and 2, a spot 2 to the right of the centre gets (1 - 0.5) * 2 = 1.
    return [=](Spot spot) { return (1 - glm::length((spot - centre) / radius)) * std::min(radius.x, radius.y); };
}

Shape readRing(CommandReader& reader, const MapLayout&, uint32_t) {
    const Spot centre = readSpot(reader);
    const float radius = reader.number();
    const float width = reader.number();
    // With radius 5 and width 2, a spot 5.5 from the centre is 1 - 0.5 = 0.5 deep.
    return [=](Spot spot) { return width / 2 - std::abs(glm::distance(spot, centre) - radius); };
}

// Needs low to be no greater than high on both axes, which readBox ensures by sorting the two
// corners it was given.
Shape boxBetween(Spot low, Spot high) {
    return [=](Spot spot) {
        const Spot depth = glm::min(spot - low, high - spot);
        return std::min(depth.x, depth.y);
    };
}

Shape readBox(CommandReader& reader, const MapLayout&, uint32_t) {
    const Spot first = readSpot(reader);
    const Spot second = readSpot(reader);
    return boxBetween(glm::min(first, second), glm::max(first, second));
}

Shape readRoad(CommandReader& reader, const MapLayout&, uint32_t) {
    const float width = reader.number();
    Line line{readSpot(reader)};
    // The loop body runs before the test, so a road has at least two spots.
    do line.push_back(readSpot(reader));
    while (reader.more());
    return along({rounded(line)}, width);
}

Shape readTrails(CommandReader& reader, const MapLayout& layout, uint32_t seed) {
    constexpr int kLegs = 4;
    constexpr float kSway = 0.3f;
    std::vector<Line> lines;
    for (const Marker& portal : layout.portals) {
        const Spot end(portal.cell);
        Line line{{0, 0}};
        for (int leg = 1; leg < kLegs; ++leg) {
            // The sway depends on the portal's id, the leg and the seed, not on the portal's
            // position in the list. The sideways vector is as long as the trail, so far trails
            // swing wider: for end (8, 0), leg 2 and a chance of 0.75, aside is 0.075 and the
            // point is (4, 0.6).
            const float aside = (chanceAt({portal.id, leg}, seed) - 0.5f) * kSway;
            line.push_back(end * (static_cast<float>(leg) / kLegs) + Spot(-end.y, end.x) * aside);
        }
        line.push_back(end);
        lines.push_back(rounded(line));
    }
    return along(lines, reader.number());
}

Shape readLandings(CommandReader& reader, const MapLayout& layout, uint32_t) {
    std::vector<Line> spots;
    // Both ends are the same spot, because along() needs two points to measure a stretch. The
    // result is a disc, and doubling the number below makes it the radius.
    for (const Marker& portal : layout.portals) spots.push_back({Spot(portal.cell), Spot(portal.cell)});
    return along(spots, 2 * reader.number());
}

Shape readRim(CommandReader& reader, const MapLayout& layout, uint32_t) {
    constexpr float kCornerRadius = 3;
    // Spots are measured from the map's middle. For a map 40 wide and a rim of 2, inner.x is 15;
    // the spot (18, 0) is then on the edge at depth 0, and (20, 0) is 2 deep. Corners are rounded
    // because both axes enter the length.
    const Spot inner = Spot(layout.size) / 2.f - reader.number() - kCornerRadius;
    return [=](Spot spot) { return glm::length(glm::max(glm::abs(spot) - inner, 0.f)) - kCornerRadius; };
}

Shape readPatches(CommandReader& reader, const MapLayout&, uint32_t seed) {
    const float size = std::max(reader.number(), 1.f);
    // The second number works as a share in percent: 50 gives level 0, so noise above 0 is inside,
    // while 0 and 100 move that threshold to 0.7 and -0.7. Multiplying by half the size below
    // turns noise back into something like cells.
    const float level = 1 - reader.number() / 50;
    return [=](Spot spot) { return (smoothNoise(spot / size, seed) - level * 0.7f) * size / 2; };
}

Shape readAll(CommandReader&, const MapLayout&, uint32_t) {
    return [](Spot) { return kFarAway; };
}

struct ShapeReader {
    std::string_view name;
    Shape (*read)(CommandReader&, const MapLayout&, uint32_t seed);
};

constexpr ShapeReader kShapes[] = {
    {"disc", readDisc}, {"ring", readRing},       {"box", readBox},
    {"road", readRoad}, {"trails", readTrails},   {"landings", readLandings},
    {"rim", readRim},   {"patches", readPatches}, {"all", readAll},
};

}  // namespace

Shape readShape(CommandReader& reader, const MapLayout& layout, uint32_t seed) {
    const std::string name = reader.word();
    if (name == "outside") {
        // The rest of the command is read by the same function, so the word may stand before any
        // shape, even before another "outside".
        return [inside = readShape(reader, layout, seed)](Spot spot) { return -inside(spot); };
    }
    const auto known = std::ranges::find(kShapes, name, &ShapeReader::name);
    if (known != std::end(kShapes)) return known->read(reader, layout, seed);
    reader.fail(fmt::format("no shape \"{}\"", name));
    // Callers still get a function they can call; calling an empty std::function would throw.
    return [](Spot) { return -kFarAway; };
}

float distanceToLine(Spot spot, Spot from, Spot to) {
    const Spot way = to - from;
    // Clamping keeps the nearest point between the ends. From (0, 0) to (4, 0), the spot (6, 0)
    // has share 24 / 16, cut to 1, and so distance 2. Equal ends are handled apart, as they would
    // divide 0 by 0.
    const float share = from == to ? 0 : std::clamp(glm::dot(spot - from, way) / glm::dot(way, way), 0.f, 1.f);
    return glm::distance(spot, from + way * share);
}

float smoothNoise(Spot spot, uint32_t seed) {
    // Turned, so that the hills do not line up with the tiles.
    const Spot turned{0.8f * spot.x - 0.6f * spot.y, 0.6f * spot.x + 0.8f * spot.y};
    // Rounded down before the conversion, which would cut towards zero and put -0.5 into cell 0,
    // out of step with the fraction below.
    const Cell cell(glm::floor(turned));
    const Spot share = glm::smoothstep(0.f, 1.f, glm::fract(turned));
    const auto across = [&](int up) {
        return glm::mix(chanceAt(cell + Cell(0, up), seed), chanceAt(cell + Cell(1, up), seed), share.x);
    };
    // Neighbouring squares take the same chances at the corners they share, so the surface has no
    // jumps. The last step stretches 0 to 1 into -1 to 1.
    return 2 * glm::mix(across(0), across(1), share.y) - 1;
}

}  // namespace velor
