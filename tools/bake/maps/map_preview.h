#pragma once

#include "bake/maps/tileset.h"
#include "bake/pipeline/job.h"

namespace velor {

/// Writes a picture of each map for people to look at, with dots for its NPCs and portals, and sheets of them all.
void previewMaps(JobContext& job, std::span<const MapLayout> layouts, const Tileset& tileset,
                 std::span<const Drawing> scenery);

}  // namespace velor
