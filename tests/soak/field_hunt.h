// A new hero left on auto-play on the first field from level 1, through the hours of the day.
#pragma once

#include <functional>
#include <span>

#include "core/ids/heroes.h"
#include "drive/outcome.h"

namespace velor {

/// The figures of one game hour.
struct FieldHour {
    int endHour = 0;  ///< Local, 0 to 23.
    int kills = 0;
    int level = 0;  ///< At its end.
};

/// What an hour may fall to, as a share of the first hour's kills.
constexpr float kLeastShareOfFirstHour = 0.4f;

/// Plays `hours` game hours from 09:00 with one seed. Fails if the world is left, something is missing, or the hero
/// that the levels have made differs from one whose stats are derived afresh from the same level and belongings.
Outcome runFieldHunt(HeroClass heroClass, int hours, const std::function<void(const FieldHour&)>& onHour);

/// Fails if any hour's kills fall below kLeastShareOfFirstHour of the first hour's.
Outcome keepsItsPace(std::span<const FieldHour> hours);

}  // namespace velor
