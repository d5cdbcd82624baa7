#pragma once

#include <string>

#include "bake/sound/recording.h"

namespace velor {

std::string encodeOgg(const Recording& recording);

/// An MP3 that a decoder gives back with exactly these samples, the last running smoothly into the first.
std::string encodeMp3Loop(const Recording& loop);

}  // namespace velor
