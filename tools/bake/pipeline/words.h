#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/strings.h"

namespace velor {

/// The pieces between the separators, stripped, empty ones included.
std::vector<std::string> splitFields(std::string_view text, char separator);

/// Words, in which "3..6" stands for "3 4 5 6".
std::vector<std::string> splitWithRanges(std::string_view text);

}  // namespace velor
