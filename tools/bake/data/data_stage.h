#pragma once

#include "bake/pipeline/job.h"

namespace velor {

/// The data files with their sum, from the tables, and the two default saves.
BakeStage dataStage();

}  // namespace velor
