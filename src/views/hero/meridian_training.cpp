/*
 * Holds the numbers for raising a meridian: a cost formula, a success chance that falls as the
 * tier rises, and the rolls for points won and pill energy.
 */
#include "views/hero/meridian_training.h"

#include "rules/dice.h"

namespace velor {
namespace {

constexpr Band<int> kChanceBelowTier[]{{4, 100}, {6, 90}, {8, 80}, {9, 70}, {10, 60}};
constexpr float kChanceOfThree = 0.15f;
constexpr float kChanceOfTwo = 0.35f;
constexpr int kMostPillEnergy = 9;

}  // namespace

int meridianCost(int sign, int tier) {
    // Sign 3 at tier 2 costs 2 + 6 + 3 = 11.
    return tier + 2 * sign + 3;
}

int meridianChance(int tier) {
    return Dice::outcomeAt(kChanceBelowTier, tier);
}

int rollMeridianGain(int tier, Random& random) {
    if (100 * random.unit() > static_cast<float>(meridianChance(tier))) return 0;
    const Dice dice(random);
    // Two is rolled only after three has missed, so its share of successes is 0.85 * 0.35, about
    // 30%, and one point keeps about 55%.
    if (dice.happens(kChanceOfThree)) return 3;
    return dice.happens(kChanceOfTwo) ? 2 : 1;
}

int rollPillEnergy(Random& random) {
    return Dice(random).between(1, kMostPillEnergy);
}

}  // namespace velor
