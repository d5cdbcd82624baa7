/*
 * Turns the points of a meridian into a tier and the tier into an option line.
 */
#include "rules/bonuses/meridians.h"

#include <algorithm>

#include "core/ids/properties.h"
#include "core/records/hero_object.h"

namespace velor {
namespace {

// The row number is the meridian's index, so reordering rows changes what existing points give.
constexpr OptionLine kGainPerTier[kMeridianCount]{
    {prop::kStrength, 5},          {prop::kAgility, 5},           {prop::kVitality, 5},    {prop::kEnergy, 5},
    {prop::kPowerStrikeChance, 1}, {prop::kPowerStrikeDamage, 2}, {prop::kAttackSpeed, 1}, {prop::kMaxHp, 50},
    {prop::kMaxDamage, 10},        {prop::kMinDamage, 10},        {prop::kDefence, 20},    {prop::kAllResists, 1},
};

}  // namespace

int meridianTier(int points) {
    // 250 points give tier 2, and everything from 1000 on gives 10.
    return std::clamp(points / kPointsPerMeridianTier, 0, kTopMeridianTier);
}

OptionLine meridianLine(int index, int tier) {
    // Index 7 at tier 3 gives 150 kMaxHp.
    return {kGainPerTier[index].code, kGainPerTier[index].value * tier};
}

int completedMeridians(const HeroObject& hero) {
    return static_cast<int>(
        std::ranges::count_if(hero.meridians, [](int points) { return meridianTier(points) == kTopMeridianTier; }));
}

}  // namespace velor
