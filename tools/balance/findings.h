// What the runs measure.
#pragma once

#include <optional>
#include <vector>

#include "core/ids/heroes.h"

namespace velor {

enum class Measure {
    // By the level of a field
    MinutesToReach,
    SecondsPerKill,
    WeaponLevel,
    ArmourLevel,  ///< The mean of the five pieces; an empty slot counts as 0.
    SpareBooks,   ///< Negative: so many of the skills that the bot wants are still locked.
    GoldHeld,
    LowestHealth,  ///< In percent of the most, on the field.
    // Of the whole climb
    MinutesToSecondLevel,
    HoursPlayed,
    Deaths,
    Retreats,
    BlockedPercent,
    PotionPercent,
    QuestsDone,
    LongestBossHunt,
    // By skill
    FirstPointOverPlain,
    OverPlain,
    OverPrevious,
    // By skill that does not attack, beside the hero's newest attack
    DamageForFirstPoint,  ///< In percent over the attack alone.
    DamageForTenPoints,
    LossAlone,  ///< Health lost to monsters that strike, in percent of the most a minute.
    LossForFirstPoint,
    LossForTenPoints,
    // By instance; 0 when it was never won
    WinningLevel,
    WinningMinutes,
    SmithedMinutes,  ///< At the entry level, with the gear at +6; 0 when it was lost.
};

/// Plain bytes, so that it can pass from one process to another.
struct Finding {
    HeroClass heroClass;
    Measure measure;
    int key;
    float value;
};

using Findings = std::vector<Finding>;

inline std::optional<float> valueOf(const Findings& findings, HeroClass heroClass, Measure measure, int key) {
    for (const Finding& finding : findings) {
        if (finding.heroClass == heroClass && finding.measure == measure && finding.key == key) return finding.value;
    }
    return std::nullopt;
}

}  // namespace velor
