#pragma once

#include "bake/maps/map_layout.h"
#include "bake/pipeline/table.h"

namespace velor {

/// Reports what would spoil play on a map: portals or NPCs other than those of its row in the world's table, an
/// obstacle where the rules need room, and whatever the hero cannot walk to.
void checkLayout(const MapLayout& layout, const TableRow& world, Diagnostics& diagnostics);

}  // namespace velor
