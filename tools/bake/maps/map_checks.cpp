/*
 * Holds a finished map layout against its row in the world's table and against what walking on the
 * map needs, and hands its findings to the diagnostics without changing the layout. The obstacles
 * become a grid of blocked cells, a flood fill from the middle cell turns that into a grid of
 * reachable cells, and the checks of clearings and of shut-in ground read these grids by the
 * layout's cell numbers. Exits are checked apart from the rest, since that takes the layouts of
 * two maps at once.
 */
#include "bake/maps/map_checks.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "bake/maps/clearings.h"
#include "core/ids/maps.h"

namespace velor {
namespace {

/// The data stage sees to it that the table's links join all towns and fields; this holds the maps to the table.
void checkAgainstTable(const MapLayout& layout, const std::vector<Marker>& markers, std::vector<int> expected,
                       std::string_view what, Diagnostics& diagnostics) {
    for (const Marker& marker : markers) {
        const auto listed = std::ranges::find(expected, marker.id);
        if (listed != expected.end()) {
            // Each match is struck off the copied list, so a marker counts once. With 3 and 5 in
            // the table and markers 3 and 3, the second 3 is reported as not given and 5 as
            // lacking.
            expected.erase(listed);
        } else {
            diagnostics.error(marker.place,
                              fmt::format("the world's table gives map {} no {} {}", layout.id, what, marker.id));
        }
    }
    for (const int id : expected)
        diagnostics.error(layout.place, fmt::format("map {} lacks its {} {}", layout.id, what, id));
}

// One set serves both lists, so a portal and an NPC on the same cell clash just as two NPCs do.
// The error goes to the later marker, and portals are entered first.
void checkOneToACell(const MapLayout& layout, Diagnostics& diagnostics) {
    std::set<size_t> used;
    for (const auto* markers : {&layout.portals, &layout.npcs}) {
        for (const Marker& marker : *markers) {
            if (used.insert(layout.indexOf(marker.cell)).second) continue;
            diagnostics.error(marker.place,
                              fmt::format("{},{} holds an NPC or a portal already", marker.cell.x, marker.cell.y));
        }
    }
}

/// Monsters come at random places of the middle half, and one that came on deep water could not get out of it.
/// Towns have no monsters.
void checkDryMiddle(const MapLayout& layout, Diagnostics& diagnostics) {
    if (maptype::isTown(layout.type)) return;
    // The first wet cell found stands for them all. On a map of 13 by 9 the middle half spans -3
    // to 3 across and -2 to 2 upward, because 3 * 4 <= 13 and 2 * 4 <= 9.
    const auto wet = std::ranges::find_if(layout.flooded, [&](Cell cell) { return layout.isInMiddle(cell); });
    if (wet == layout.flooded.end()) return;
    diagnostics.error(layout.place,
                      fmt::format("deep water at {},{} lies in the middle half, where monsters come", wet->x, wet->y));
}

// One flag for each cell, in the order of indexOf. Obstacles have to lie on the map, as their
// index is used unchecked.
std::vector<bool> findBlocked(const MapLayout& layout) {
    std::vector<bool> blocked(layout.cellCount());
    for (const Marker& obstacle : layout.obstacles) blocked[layout.indexOf(obstacle.cell)] = true;
    return blocked;
}

/// The cells that can be walked to from the middle. Obstacles that touch only by their corners leave a way between.
std::vector<bool> findWalkable(const MapLayout& layout, const std::vector<bool>& blocked) {
    std::vector<bool> reached(layout.cellCount());
    std::vector<Cell> pending{{0, 0}};
    while (!pending.empty()) {
        const Cell cell = pending.back();
        pending.pop_back();
        // Cells are tested when taken out, not when put in, so the same cell may wait several
        // times. The bounds test has to come first, because the index means nothing for a cell off
        // the map. If the middle cell itself is blocked, nothing is reached at all.
        if (!layout.contains(cell) || blocked[layout.indexOf(cell)] || reached[layout.indexOf(cell)]) continue;
        reached[layout.indexOf(cell)] = true;
        // Runs through the 3 by 3 block around the cell: 0 gives (-1,-1), 5 gives (1,0). The cell
        // itself, at 4, is dropped as already reached.
        for (int i = 0; i < 9; ++i) pending.push_back(cell + Cell(i % 3 - 1, i / 3 - 1));
    }
    return reached;
}

/// Rules put heroes, monsters and loot at random places, so no place may be without a way out. Four obstacles shut in
/// the little room between them, unless water, which nobody comes into, is among them.
void checkNothingShutIn(const MapLayout& layout, const std::vector<bool>& blocked, const std::vector<bool>& walkable,
                        Diagnostics& diagnostics) {
    // Cells off the map count as not blocked, so a square that sticks out over the edge is never
    // taken for four obstacles.
    const auto isBlocked = [&](Cell cell) { return layout.contains(cell) && blocked[layout.indexOf(cell)]; };
    const auto isFlooded = [&](Cell cell) { return std::ranges::count(layout.flooded, cell) > 0; };
    for (size_t i = 0; i < layout.cellCount(); ++i) {
        const Cell cell = layout.cellAt(i);
        // The cell with its neighbours to the right, above and diagonally between; adding 1 to a
        // cell moves both coordinates.
        const std::array<Cell, 4> square{cell, cell + Cell(1, 0), cell + Cell(0, 1), cell + 1};
        const bool amidFour = std::ranges::all_of(square, isBlocked) && std::ranges::none_of(square, isFlooded);
        if (amidFour || (!blocked[i] && !walkable[i])) {
            // Stops at the first place found, since one closed ring of obstacles would otherwise
            // give an error for every cell inside it.
            return diagnostics.error(layout.place,
                                     fmt::format("obstacles shut in the ground at {},{}", cell.x, cell.y));
        }
    }
}

void checkClearings(const MapLayout& layout, const std::vector<bool>& walkable, Diagnostics& diagnostics) {
    for (const Clearing& clearing : clearingsOf(layout)) {
        for (const Marker& obstacle : layout.obstacles) {
            if (!clearing.isBlockedBy(obstacle.cell)) continue;
            diagnostics.error(obstacle.place, fmt::format("on map {} the obstacle at {},{} blocks {}", layout.id,
                                                          obstacle.cell.x, obstacle.cell.y, clearing.purpose));
        }
        // A clearing's target is measured in fractions of a cell, so it is rounded to the nearest
        // one: 2.6,-1.2 is looked up as 3,-1. A target off the map is reported as out of reach as
        // well.
        const Cell cell(glm::round(clearing.to));
        if (layout.contains(cell) && walkable[layout.indexOf(cell)]) continue;
        diagnostics.error(layout.place,
                          fmt::format("{} at {},{} cannot be walked to", clearing.purpose, cell.x, cell.y));
    }
}

}  // namespace

void checkLayout(const MapLayout& layout, const TableRow& world, Diagnostics& diagnostics) {
    if (layout.grounds.empty()) diagnostics.error(layout.place, "the map has no ground");
    checkAgainstTable(layout, layout.portals, world.integers("links"), "portal to", diagnostics);
    checkAgainstTable(layout, layout.npcs, world.integers("npcs"), "NPC", diagnostics);
    checkOneToACell(layout, diagnostics);
    // Worked out once and shared by the two checks below. The blocked cells have to come first, as
    // the walk is stopped by them.
    const std::vector<bool> blocked = findBlocked(layout);
    const std::vector<bool> walkable = findWalkable(layout, blocked);
    checkClearings(layout, walkable, diagnostics);
    checkNothingShutIn(layout, blocked, walkable, diagnostics);
    checkDryMiddle(layout, diagnostics);
}

void checkExits(std::span<const MapLayout> layouts, Diagnostics& diagnostics) {
    for (const MapLayout& layout : layouts) {
        for (const Marker& portal : layout.portals) {
            const auto target = std::ranges::find(layouts, portal.id, &MapLayout::id);
            // Skips portals to maps that are not among the layouts, and those with a portal
            // leading back, for which the hero's position is not kept.
            if (target == layouts.end() || std::ranges::count(target->portals, layout.id, &Marker::id) > 0) continue;
            // The position is kept as counted from the bottom left corner, while cells count from
            // the middle, so the two middles are evened out. From 6,0 on a map of 13 by 9 to one
            // of 21 by 15, this gives 6 + 6 - 10 = 2 and 0 + 4 - 7 = -3.
            const Cell landing = portal.cell + layout.topRight() - target->topRight();
            if (target->contains(landing) && std::ranges::count(target->obstacles, landing, &Marker::cell) == 0)
                continue;
            diagnostics.error(portal.place, fmt::format("this exit lands on {},{} of map {}, which is not free",
                                                        landing.x, landing.y, portal.id));
        }
    }
}

}  // namespace velor
