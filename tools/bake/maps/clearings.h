#pragma once

#include "bake/maps/map_layout.h"

namespace velor {

/// Ground that the game's rules count on being free: all within `radius` of a line, or of one spot.
struct Clearing {
    std::string purpose;
    Spot from{0, 0};
    Spot to{0, 0};
    float radius = 0;

    bool isBlockedBy(Cell obstacle) const;
};

/// What must stay free on this map, given its id, size, NPCs and portals.
std::vector<Clearing> clearingsOf(const MapLayout& layout);

}  // namespace velor
