#pragma once

#include <cstdint>

#include "balance/findings.h"
#include "balance/kit.h"

namespace velor {

struct ClimbPlan {
    std::uint64_t seed = 1;
    int topLevel = kMaxHeroLevel;
    /// Of each level above `wholeLevels`, only so much is fought. The kills that it then lacks are settled without a
    /// fight, with all their rewards, and are timed at the pace of those that were fought on the same field.
    int secondsPerLevel = 120;
    int wholeLevels = 30;
};

/// Plays a new hero up to the plan's top level.
Kits climb(HeroClass heroClass, const ClimbPlan& plan, Findings& findings);

}  // namespace velor
