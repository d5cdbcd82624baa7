#pragma once

#include "bake/pipeline/job.h"

namespace velor {

/// The tile maps with their tilesets, and the sheets of what stands on them.
BakeStage mapStage();
/// The sheets of what stands on the maps.
std::vector<std::string> mapSheets();

}  // namespace velor
