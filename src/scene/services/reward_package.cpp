#include "scene/services/reward_package.h"

#include <algorithm>
#include <climits>

#include "core/player_class.h"
#include "rules/dice.h"
#include "world/loot/gear_pick.h"

namespace velor {
namespace {

struct Terms {
    Reward reward;
    GearPick gear;
    int goldFactor;
    int honour;
};

constexpr Terms victory(Reward reward, int gearLevel) {
    return {reward, {.level = gearLevel}, 2, 5};
}

constexpr Terms defeat(Reward reward) {
    return {reward, {.level = item_level::kCommonMax, .orBelow = true}, 1, 1};
}

constexpr Terms kTerms[]{
    victory(Reward::Map30Victory, item_level::kSocketed),
    victory(Reward::Map40Victory, item_level::kMaster),
    victory(Reward::Map42Victory, item_level::kFine),
    victory(Reward::Map46Victory, item_level::kFine),
    defeat(Reward::Map30Defeat),
    defeat(Reward::Map40Defeat),
    defeat(Reward::Map42Defeat),
    defeat(Reward::Map46Defeat),
    {Reward::Escort, {.level = item_level::kSocketed}, 1, 2},
};

int consolationPrize(Reward reward, Dice dice) {
    if (reward == Reward::Escort) return item::kAttackSpeedCharm;
    return dice.happens(0.02f) ? item::kLineStone : item::kTreasureMap;
}

/// From the base of the hero's level to twice that.
int rollGold(int heroLevel, Random& random) {
    constexpr Band<float> kBaseBelowLevel[]{{31, 3'000}, {56, 5'000}, {81, 7'000}, {INT_MAX, 10'000}};
    const float base = Dice::outcomeAt(kBaseBelowLevel, heroLevel);
    return toInt(random.unit() * base + base);
}

}  // namespace

RewardPackage drawReward(Reward reward, const PlayerClass& player, Random& random) {
    const Terms* terms = std::ranges::find(kTerms, reward, &Terms::reward);
    if (terms == std::end(kTerms)) return {};

    int itemId = pickGear(player, random, terms->gear);
    if (itemId == 0) itemId = consolationPrize(reward, Dice(random));
    return {itemId, terms->goldFactor * rollGold(player.hero().level, random), terms->honour};
}

}  // namespace velor
