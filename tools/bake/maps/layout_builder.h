#pragma once

#include <map>
#include <set>

#include "bake/draw/palette.h"
#include "bake/maps/map_layout.h"
#include "bake/maps/map_script.h"

namespace velor {

struct SceneryKind {
    int id = 0;
    int reach = 0;  ///< How many cells it blocks to each side of its own.
};

/// What descriptions may name.
struct MapKit {
    const Palette& palette;
    std::map<std::string, SceneryKind> scenery;
    std::set<std::string> textures;
    std::set<std::string> details;
};

/// The kind of scenery, drawn as nothing, that blocks the further cells of a large one.
inline constexpr const char* kBlockerKind = "blocker";

/// Carries out a script in which no "use" is left.
MapLayout layOutMap(int id, int type, const MapScript& script, const MapKit& kit, Diagnostics& diagnostics);

}  // namespace velor
