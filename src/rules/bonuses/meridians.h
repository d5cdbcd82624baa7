// The twelve meridians ("kinh mạch"), for the stat engine and their window.
#pragma once

#include "core/records/item_object.h"

namespace velor {

struct HeroObject;

constexpr int kMeridianCount = 12;
constexpr int kPointsPerMeridianTier = 100;
constexpr int kTopMeridianTier = 10;

int meridianTier(int points);
/// What the meridian with that index, from 0, gives at that tier.
OptionLine meridianLine(int index, int tier);
/// How many of the hero's are at the top tier, which is also the level of the meridian skill.
int completedMeridians(const HeroObject& hero);

}  // namespace velor
