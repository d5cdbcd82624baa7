#pragma once

#include "bake/maps/tileset.h"

namespace velor {

/// The images that every map names, beside it.
inline constexpr const char* kMarkerImage = "markers.png";
inline constexpr const char* kGroundImage = "ground.png";

/// The blank tileset of the marker layers.
Picture markerImage();

/// `opaqueTiles` are the places in the tileset of the tiles that the game may draw without blending.
std::string encodeTmx(const MapLayout& layout, std::span<const PaintedLayer> painted, const Tileset& tileset,
                      std::span<const int> opaqueTiles);

}  // namespace velor
