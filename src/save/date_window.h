#pragma once

#include <compare>

namespace velor {

struct DateTime;
struct PlayerClass;

// The days on which the game may be played. The server sets them, the settings file keeps them, and two check values
// guard them. Both check values are 0 for a window that is all zeros, so a lost window can be asked for again.

struct Day {
    int year = 0;
    int month = 0;  ///< 1 to 12
    int day = 0;

    static Day of(const DateTime& time);

    auto operator<=>(const Day&) const = default;

    /// A day of the calendar, in a year of our era.
    bool isReal() const;
};

Day firstDay(const PlayerClass& player);
Day lastDay(const PlayerClass& player);

/// Each stores the day and seals it. The first day's check value covers the last day too, so set the last one first.
void setLastDay(PlayerClass& player, Day day);
void setFirstDay(PlayerClass& player, Day day);

/// Whether `dateCk` holds.
bool isLastDaySealed(const PlayerClass& player);
/// Whether `dateCk2` holds.
bool isFirstDaySealed(const PlayerClass& player);

/// Both ends belong to the window.
bool isInDateWindow(const PlayerClass& player, Day today);

}  // namespace velor
