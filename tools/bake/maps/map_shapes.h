#pragma once

#include <functional>

#include "bake/maps/map_layout.h"
#include "bake/maps/map_script.h"

namespace velor {

/// How deep inside a region a spot lies, in cells. Negative outside.
using Shape = std::function<float(Spot)>;

/// Reads a shape from the rest of a command: "disc 0,0 5", "rim 2" and so on.
Shape readShape(CommandReader& reader, const MapLayout& layout, uint32_t seed);

float distanceToLine(Spot spot, Spot from, Spot to);

/// Rolling values between -1 and 1, with hills about one unit apart.
float smoothNoise(Spot spot, uint32_t seed);

}  // namespace velor
