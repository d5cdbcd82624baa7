#pragma once

#include <functional>
#include <string_view>

#include "engine/strings.h"

namespace velor {

void logLine(std::string_view line);

/// Writes one line to the log, printf style.
template <class... Arguments>
void logText(std::string_view format, const Arguments&... arguments) {
    logLine(formatText(format, arguments...));
}

/// Logs that an asset, text or definition which the game asked for is absent or damaged. The driver fails on it.
void logMissing(std::string_view kind, std::string_view name);

/// Takes the log's lines, in place of standard error, for as long as it lives.
class LogCapture {
public:
    using Sink = std::function<void(std::string_view line, bool missing)>;

    explicit LogCapture(Sink sink);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    Sink previous_;
};

}  // namespace velor
