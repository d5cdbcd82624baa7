#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace velor {

/// Writes down each line that is logged as missing while it lives.
struct MissingLog {
    std::vector<std::string> lines;
    LogCapture capture{[this](std::string_view line, bool isMissing) {
        if (isMissing) lines.emplace_back(line);
    }};
};

}  // namespace velor
