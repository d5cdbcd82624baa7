// What this process holds in memory, as the system counts it.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace velor {

/// A figure of this process's own memory, such as "VmRSS:".
inline double megabytesOf(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    }
    return 0;
}

inline double residentMegabytes() {
    return megabytesOf("VmRSS:");
}

/// The high-water mark of this process's own memory. Not getrusage's, which a new program inherits from the process
/// that started it.
inline double peakMegabytes() {
    return megabytesOf("VmHWM:");
}

/// From now on, `peakMegabytes` counts from what the process holds now.
inline void forgetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace velor
