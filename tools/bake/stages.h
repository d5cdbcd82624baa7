#pragma once

#include <vector>

#include "bake/pipeline/job.h"

namespace velor {

/// Everything that the bake makes.
std::vector<BakeStage> allStages();

}  // namespace velor
