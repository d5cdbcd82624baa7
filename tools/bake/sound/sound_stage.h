#pragma once

#include "bake/pipeline/job.h"

namespace velor {

/// The sound effects and the tune, synthesised from the scores of content/sounds/. One job a sound.
std::vector<Job> planSounds(ContentReader& content);

}  // namespace velor
