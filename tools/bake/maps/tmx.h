#pragma once

#include "bake/maps/tileset.h"

namespace velor {

/// The images that every map names, beside it.
inline constexpr const char* kMarkerImage = "markers.png";
inline constexpr const char* kGroundImage = "ground.png";

/// The blank tileset of the marker layers.
Picture markerImage();

/// `inks` tell the game, by place in the tileset, which tiles it may draw without blending, and which part of each.
std::string encodeTmx(const MapLayout& layout, std::span<const PaintedLayer> painted, const Tileset& tileset,
                      std::span<const TileInk> inks);

}  // namespace velor
