#pragma once

#include "engine/formats/rig_data.h"

namespace velor {

/// What a track says at `time`. There must be at least one key.
KeyData sampleKeys(const std::vector<KeyData>& keys, float time);

}  // namespace velor
