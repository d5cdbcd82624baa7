/*
 * Keeps the two ends of the play window in the player's separate year, month and day fields, each
 * end with a check value beside it. A setter stores the day first and then computes the check
 * value from the stored fields; the sealed tests compute it again and compare. Changing the last
 * day also breaks the first day's seal until setFirstDay runs again.
 */
#include "save/date_window.h"

#include <chrono>

#include "core/player_class.h"
#include "engine/clock.h"
#include "engine/numbers.h"

namespace velor {
namespace {

int checkOf(CheckValue seed, Day first, Day last) {
    // `dateCk` passes an empty first day, so an empty last day is enough to make it 0; `dateCk2`
    // needs both ends empty.
    if (first == Day{} && last == Day{}) return 0;
    return static_cast<int>(
        Digest(seed).add(first.year, first.month, first.day, last.year, last.month, last.day).value());
}

int dateCkOf(const PlayerClass& player) {
    return checkOf(6211, Day{}, lastDay(player));
}

int dateCk2Of(const PlayerClass& player) {
    return checkOf(6317, firstDay(player), lastDay(player));
}

}  // namespace

Day Day::of(const DateTime& time) {
    return {time.year, time.month, time.day};
}

bool Day::isReal() const {
    constexpr int kLastYear = 9999;
    constexpr int kLastMonth = 12;
    constexpr int kLongestMonth = 31;
    // Tested before the chrono types see the numbers, because those hold a month or day above 255
    // as an unspecified value.
    if (!isBetween(year, 1, kLastYear) || !isBetween(month, 1, kLastMonth) || !isBetween(day, 1, kLongestMonth)) {
        return false;
    }
    // Settles month lengths and leap years: 29 February passes in 2024 and fails in 2023.
    return std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                       std::chrono::day{static_cast<unsigned>(day)}}
        .ok();
}

Day firstDay(const PlayerClass& player) {
    return {player.dateY2, player.dateM2, player.dateD2};
}

Day lastDay(const PlayerClass& player) {
    return {player.dateY, player.dateM, player.dateD};
}

void setLastDay(PlayerClass& player, Day day) {
    player.dateY = day.year;
    player.dateM = day.month;
    player.dateD = day.day;
    player.dateCk = dateCkOf(player);
}

void setFirstDay(PlayerClass& player, Day day) {
    player.dateY2 = day.year;
    player.dateM2 = day.month;
    player.dateD2 = day.day;
    player.dateCk2 = dateCk2Of(player);
}

bool isLastDaySealed(const PlayerClass& player) {
    return player.dateCk == dateCkOf(player);
}

bool isFirstDaySealed(const PlayerClass& player) {
    return player.dateCk2 == dateCk2Of(player);
}

bool isInDateWindow(const PlayerClass& player, Day today) {
    // Days compare by year, then month, then day, so an all-zero window contains no real day.
    return firstDay(player) <= today && today <= lastDay(player);
}

}  // namespace velor
