#pragma once

#include <span>

#include "bake/maps/map_layout.h"
#include "bake/pipeline/table.h"

namespace velor {

/// Reports what would spoil play on a map: portals or NPCs other than those of its row in the world's table, an
/// obstacle where the rules need room, and whatever the hero cannot walk to.
void checkLayout(const MapLayout& layout, const TableRow& world, Diagnostics& diagnostics);

/// Through a portal that has none leading back, the hero keeps his position: it must be free on the other map too.
void checkExits(std::span<const MapLayout> layouts, Diagnostics& diagnostics);

}  // namespace velor
