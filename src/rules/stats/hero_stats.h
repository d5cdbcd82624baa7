#pragma once

#include "core/check_value.h"

namespace velor {

class Random;
struct PlayerClass;

/// Derives every stat of the hero in play afresh, seals the totals and gives that seal. A `full` update also rebuilds
/// the skills that items grant, the bonus levels and the lists of automatic and cooling skills.
CheckValue updateHeroUpc(PlayerClass& player, Random& random, bool full);

/// Whether the last update found the pet booster in force, so that kills train the pet.
bool isPetBoosterActive(const PlayerClass& player);

/// What a manual's third line waits for: this many worn items of level 300, wings aside.
constexpr int kManualTopItemsNeeded = 5;
/// The power points that unlock one more line of a skill talisman.
constexpr int kPowerPerTalismanLine = 100;

/// Which of a manual's two extra lines the worn items bring to life.
struct ManualUnlocks {
    bool thirdLine = false;
    bool fourthLine = false;  ///< By third-grade wings.
};
ManualUnlocks manualUnlocks(const PlayerClass& player);

}  // namespace velor
