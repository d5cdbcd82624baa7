// What an attempt to raise a meridian costs and wins. What the tiers give is in rules/bonuses/meridians.h.
#pragma once

namespace velor {

class Random;

/// In inner energy; `sign` counts the meridians from 1.
int meridianCost(int sign, int tier);
/// In percent.
int meridianChance(int tier);
/// The points that one attempt wins: 1 to 3, or 0 when it fails.
int rollMeridianGain(int tier, Random& random);
/// The inner energy in one pill.
int rollPillEnergy(Random& random);

}  // namespace velor
