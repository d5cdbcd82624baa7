/*
 * Plays each hero class up to level 10 in a simulated climb and requires quick early levels, a
 * finished quest and no death.
 */
#include "balance/climb.h"

namespace velor {
namespace {

class Pace : public testing::TestWithParam<HeroClass> {};

TEST_P(Pace, TheFirstLevelsComeQuicklyAndSafely) {
    Findings findings;
    climb(GetParam(), {.topLevel = 10}, findings);

    // A measure that the climb never recorded comes back empty and fails the check instead of
    // passing as 0.
    const auto measured = [&](Measure measure, int key = 0) { return valueOf(findings, GetParam(), measure, key); };
    EXPECT_THAT(measured(Measure::MinutesToSecondLevel), testing::Optional(testing::Lt(2)));
    EXPECT_THAT(measured(Measure::MinutesToReach, 10), testing::Optional(testing::Lt(20)));
    EXPECT_THAT(measured(Measure::QuestsDone), testing::Optional(testing::Ge(1)));
    EXPECT_EQ(measured(Measure::Deaths), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, Pace, testing::ValuesIn(kHeroClasses));

}  // namespace
}  // namespace velor
