// A new hero on auto-play keeps hunting the first field through the hours of its timed monster, and its levels make it
// stronger as they come. `./test soak` plays the whole day.
#include "soak/field_hunt.h"
#include "support/journey.h"

namespace velor {
namespace {

/// From 09:00 to 12:00, across the hour of the rabbits.
constexpr int kHours = 3;

class FieldHours : public testing::TestWithParam<HeroClass> {};

TEST_P(FieldHours, KeepTheirPaceAndEachLevelTellsOnTheStats) {
    std::vector<FieldHour> hours;
    const Outcome hunted = runFieldHunt(GetParam(), kHours, [&hours](const FieldHour& hour) { hours.push_back(hour); });
    ASSERT_TRUE(hunted) << hunted.reason();
    ASSERT_EQ(hours.size(), std::size_t{kHours});
    EXPECT_EQ(hours.back().endHour, 12);
    EXPECT_GT(hours.back().level, hours.front().level);
    const Outcome paced = keepsItsPace(hours);
    EXPECT_TRUE(paced) << paced.reason();
}

INSTANTIATE_TEST_SUITE_P(EveryClass, FieldHours, testing::ValuesIn(kHeroClasses));

}  // namespace
}  // namespace velor
