#pragma once

#include <string>

#include "core/check_value.h"

namespace velor {

/// A quest, with the progress of the character in play.
struct QuestObjectOpen {
    static constexpr int kFirstStep = 1;
    static constexpr int kCompletedStep = 100;

    int id = 0;
    std::string name;
    int requiredLevel = 0;
    int mapId = 0;
    int npcId = 0;
    int monsterId = 0;
    int killsNeeded = 0;
    int bossId = 0;
    int itemToBring = 0;
    int goldReward = 0;
    int rewardItem1 = 0;
    int rewardItem2 = 0;
    int rewardItem3 = 0;
    CheckValue recordCk = 0;  ///< Covers the rewards; fixed at load.

    // Saved progress
    int killCount = 0;
    int step = 0;
    CheckValue staticCk = 0;  ///< Covers the progress too: reseal() after a change.
};

}  // namespace velor
