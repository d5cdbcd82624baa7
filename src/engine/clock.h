#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velor {

/// Seconds since 1970.
using UnixTime = std::int64_t;

struct DateTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  ///< 0 is Sunday
};

/// The device's wall clock. The player can set it, so it may jump either way.
class Clock {
public:
    virtual ~Clock() = default;
    virtual UnixTime now() const = 0;
    virtual DateTime local(UnixTime time) const = 0;
    DateTime localNow() const { return local(now()); }
};

class SystemClock final : public Clock {
public:
    UnixTime now() const override;
    DateTime local(UnixTime time) const override;
};

/// Moves only when it is told to. Its local time is UTC.
class SimulatedClock final : public Clock {
public:
    /// 2027-01-15T09:00:00
    static constexpr UnixTime kDefaultStart = 1'800'003'600;

    explicit SimulatedClock(UnixTime start = kDefaultStart) { set(start); }
    UnixTime now() const override { return microseconds_ / kMicrosecondsPerSecond; }
    DateTime local(UnixTime time) const override;

    void set(UnixTime time) { microseconds_ = time * kMicrosecondsPerSecond; }
    void advance(double seconds);

private:
    static constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
    std::int64_t microseconds_ = 0;
};

/// Reads "2027-01-15T09:00:00" as UTC.
std::optional<UnixTime> parseDateTime(std::string_view text);

}  // namespace velor
