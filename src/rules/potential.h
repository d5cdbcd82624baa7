// The potential points that a hero can spend on the four attributes.
#pragma once

#include "core/records/hero_object.h"

namespace velor {

/// What rebirths have earned. Later ones give less each.
constexpr int resetBonus(int resets) {
    if (resets <= 75) return 150 * resets;
    if (resets <= 100) return 100 * resets + 3750;
    if (resets <= 125) return 75 * resets + 6250;
    if (resets <= 150) return 50 * resets + 9375;
    return 25 * resets + 13125;
}

/// All that the hero has earned, spent or not.
constexpr int potentialBudget(const HeroObject& hero) {
    return pointsPerLevel(hero.heroClass) * hero.level + resetBonus(hero.resets);
}

}  // namespace velor
