/*
 * Writes a balance report from made-up findings for one class and checks its text. The title
 * screen is reached first because the class names come from the loaded game data.
 */
#include "balance/report.h"

#include <sstream>

#include <gmock/gmock.h>

#include "app/game_control.h"
#include "core/names.h"
#include "drive/driver.h"
#include "drive/setup.h"

namespace velor {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Report, OfOneClassShowsThatClassAloneAndCompareNoOthers) {
    Driver driver;
    ASSERT_TRUE(reachTitle(driver));
    const PlayerClass& data = driver.control().player();
    const Findings findings{{HeroClass::Knight, Measure::MinutesToReach, 5, 130},
                            {HeroClass::Knight, Measure::QuestsDone, 0, 2}};
    std::ostringstream out;
    writeReport(out, findings, data);
    const std::string report = out.str();

    const std::string& knight = nameIn(data.heroOpens, HeroClass::Knight);
    EXPECT_THAT(report, HasSubstr("| level | " + knight + " | slowest / fastest |\n"));
    // 130 minutes are shown as 2:10. With a single class, the slowest is also the fastest, so the
    // ratio is 1.00.
    EXPECT_THAT(report, HasSubstr("| 5 | 2:10 | 1.00 |\n"));
    EXPECT_THAT(report, HasSubstr("| quests completed | 2 |\n"));
    EXPECT_THAT(report, Not(HasSubstr(nameIn(data.heroOpens, HeroClass::Mage))));
    EXPECT_THAT(report, Not(HasSubstr("inf")));
}

}  // namespace
}  // namespace velor
