#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "bake/pipeline/diagnostics.h"

namespace velor {

inline constexpr int kCellSide = 64;  ///< In points.

/// Counted from the map's middle cell, to the right and upward. Maps have odd sizes, so there always is one.
using Cell = glm::ivec2;
/// A place measured in cells, likewise from the middle.
using Spot = glm::vec2;

/// One surface of a map: a texture of the tileset in a colour of its own.
struct Ground {
    std::string name;
    std::string texture;
    uint32_t colour = 0;
    float raggedness = 0;  ///< How far its edges stray from the shapes painted, in cells.
    bool bare = false;     ///< Scenery is not scattered over it.
    bool deep = false;     ///< Nobody walks on it, but along its shore.
    /// For each corner of the grid, row by row from the top: how deep inside this ground it lies. Negative outside.
    std::vector<float> depths;
};

/// Something that stands on a cell: an obstacle by its kind, an NPC by its id, a portal by the map that it leads to.
struct Marker {
    int id = 0;
    Cell cell{0, 0};
    ContentPlace place;
};

struct Detail {
    std::string name;
    Cell cell{0, 0};
};

/// A map as its description lays it out, before it is cut into tiles.
struct MapLayout {
    int id = 0;
    int type = 0;
    ContentPlace place;
    glm::ivec2 size{13, 9};
    uint32_t seed = 0;
    std::vector<Ground> grounds;  ///< From the bottom up. The first covers the map.
    std::vector<Detail> details;
    std::vector<Marker> obstacles;
    std::vector<Cell> flooded;  ///< Cells of deep water, which have blockers among the obstacles.
    std::vector<Marker> portals;
    std::vector<Marker> npcs;

    Cell topRight() const { return size / 2; }
    /// Where rules put monsters and loot at random: the middle half of either side.
    bool isInMiddle(Cell cell) const { return std::abs(cell.x) * 4 <= size.x && std::abs(cell.y) * 4 <= size.y; }
    bool contains(Cell cell) const { return std::abs(cell.x) <= size.x / 2 && std::abs(cell.y) <= size.y / 2; }
    size_t cellCount() const { return static_cast<size_t>(size.x * size.y); }
    /// Cells are numbered as tile layers have them: row by row from the top.
    size_t indexOf(Cell cell) const {
        return static_cast<size_t>((size.y / 2 - cell.y) * size.x + size.x / 2 + cell.x);
    }
    Cell cellAt(size_t index) const;

    size_t cornerCount() const { return static_cast<size_t>((size.x + 1) * (size.y + 1)); }
    Spot cornerAt(size_t index) const;
    /// Indices into a ground's depths: top left, top right, bottom left, bottom right.
    std::array<size_t, 4> cornersOf(Cell cell) const;
    /// How many of the cell's corners lie inside the ground.
    int cornersInside(const Ground& ground, Cell cell) const;
    /// The uppermost ground that shows in the cell; null on a map without ground.
    const Ground* topGround(Cell cell) const;

    /// The game measures in points from the bottom left corner.
    Spot spotOfPoint(glm::vec2 point) const { return point / float{kCellSide} - Spot(size) / 2.f; }
};

/// A number in [0, 1) that depends on the arguments alone, so that editing one line leaves the rest of a map in place.
float chanceAt(Cell cell, uint32_t seed);
uint32_t mixSeed(uint32_t seed, const std::string& word);

}  // namespace velor
