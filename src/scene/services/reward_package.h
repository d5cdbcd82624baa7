// What the end of a timed battle or of the escort pays.
#pragma once

#include <vector>

#include "core/ids/actions.h"

namespace velor {

class Random;
struct PlayerClass;

struct RewardPackage {
    int itemId = 0;
    int gold = 0;
    int honour = 0;  ///< The most that is granted; 0 for none.
};

/// Empty for a number that names no reward.
RewardPackage drawReward(Reward reward, const PlayerClass& player, Random& random);
/// Every item that the draw above may give.
std::vector<int> rewardItems(Reward reward, const PlayerClass& player);

}  // namespace velor
