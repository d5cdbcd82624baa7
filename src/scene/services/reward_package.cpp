/*
 * Decides what a timed battle or an escort pays. A row of kTerms ties each reward to the gear it
 * may draw, a gold factor and the honour; drawReward draws from that row, and rewardItems lists
 * the possible items from the same row. The two must agree on the terms and the consolation
 * prizes, or the list would differ from what can be drawn.
 */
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

constexpr int kEscortConsolation = item::kAttackSpeedCharm;
constexpr int kRareConsolation = item::kLineStone;
constexpr int kConsolation = item::kTreasureMap;

int consolationPrize(Reward reward, Dice dice) {
    if (reward == Reward::Escort) return kEscortConsolation;
    return dice.happens(0.02f) ? kRareConsolation : kConsolation;
}

const Terms* termsOf(Reward reward) {
    // When nothing matches, the search ends one past the last row, which must not be read; callers
    // get null instead.
    const Terms* terms = std::ranges::find(kTerms, reward, &Terms::reward);
    return terms == std::end(kTerms) ? nullptr : terms;
}

/// From the base of the hero's level to twice that.
int rollGold(int heroLevel, Random& random) {
    // The last band catches all higher levels. A hero of level 40 falls below 56 and has a base of
    // 5,000, so the roll lies between 5,000 and 10,000; a victory's factor of 2 makes that 10,000
    // to 20,000.
    constexpr Band<float> kBaseBelowLevel[]{{31, 3'000}, {56, 5'000}, {81, 7'000}, {INT_MAX, 10'000}};
    const float base = Dice::outcomeAt(kBaseBelowLevel, heroLevel);
    return toInt(random.unit() * base + base);
}

}  // namespace

RewardPackage drawReward(Reward reward, const PlayerClass& player, Random& random) {
    const Terms* terms = termsOf(reward);
    if (!terms) return {};

    int itemId = pickGear(player, random, terms->gear);
    // 0 means that no gear was drawn; a consolation prize takes its place.
    if (itemId == 0) itemId = consolationPrize(reward, Dice(random));
    return {itemId, terms->goldFactor * rollGold(player.hero().level, random), terms->honour};
}

std::vector<int> rewardItems(Reward reward, const PlayerClass& player) {
    const Terms* terms = termsOf(reward);
    if (!terms) return {};
    std::vector<int> itemIds = pickableGear(player, terms->gear);
    if (reward == Reward::Escort) {
        itemIds.push_back(kEscortConsolation);
    } else {
        itemIds.insert(itemIds.end(), {kRareConsolation, kConsolation});
    }
    return itemIds;
}

}  // namespace velor
