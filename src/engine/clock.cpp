/*
 * Splits Unix seconds into calendar fields with one helper for both clocks: SystemClock passes it
 * localtime_r for the device's time zone, SimulatedClock gmtime_r for UTC.
 */
#include "engine/clock.h"

#include <cmath>
#include <ctime>
#include <string>

namespace velor {
namespace {

DateTime breakDown(UnixTime time, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    const std::time_t seconds = time;
    std::tm parts{};
    convert(&seconds, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     parts.tm_wday};
}

}  // namespace

UnixTime SystemClock::now() const {
    return std::time(nullptr);
}

DateTime SystemClock::local(UnixTime time) const {
    return breakDown(time, localtime_r);
}

DateTime SimulatedClock::local(UnixTime time) const {
    return breakDown(time, gmtime_r);
}

void SimulatedClock::advance(double seconds) {
    // Whole microseconds keep steps shorter than a second: four advances by 0.25 add 250000 each,
    // and now() has grown by one.
    microseconds_ += std::llround(seconds * kMicrosecondsPerSecond);
}

std::optional<UnixTime> parseDateTime(std::string_view text) {
    // strptime needs a terminating null, which a view may lack.
    const std::string terminated(text);
    std::tm parts{};
    const char* end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    // Text left over after the seconds also fails.
    if (!end || *end != '\0') return std::nullopt;
    return timegm(&parts);
}

}  // namespace velor
