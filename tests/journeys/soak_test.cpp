// Short runs of what `./test soak` does at length.
#include "scene/input/input_locks.h"
#include "soak/coverage.h"
#include "soak/inspection.h"
#include "soak/long_hunt.h"
#include "soak/monkey.h"
#include "support/way_out.h"
#include "support/world_journey.h"

namespace velor {
namespace {

class MonkeyRun : public testing::TestWithParam<int> {};

TEST_P(MonkeyRun, LeavesAGameThatAnswersAndLoads) {
    Coverage coverage;
    // The parameter is the seed: 1, 11, 21 and so on up to 61.
    const Outcome outcome = runMonkey({.seed = static_cast<std::uint64_t>(GetParam()), .inputs = 1000}, coverage);
    EXPECT_TRUE(outcome) << outcome.reason();
}

// One of each class, on towns, fields and instances.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, testing::Range(1, 70, 10));

TEST(LongHunt, GoesOnFromTheWorldBossHourPastMidnight) {
    std::vector<Lap> laps;
    // Two laps of three minutes lead from 23:57 on the last of January to 00:03 in February, hence
    // month 2 below.
    const HuntPlan plan{.start = *parseDateTime("2027-01-31T23:57:00"), .laps = 2, .minutesPerLap = 3};
    const Outcome outcome = runLongHunt(plan, [&laps](const Lap& lap) { laps.push_back(lap); });
    ASSERT_TRUE(outcome) << outcome.reason();
    EXPECT_TRUE(laps.front().metWorldBoss);
    EXPECT_EQ(laps.back().end.month, 2);
    EXPECT_GT(laps.back().kills, 0);
}

using Inspection = WorldJourney;

TEST_F(Inspection, NoticesAMissingTextOrRecordADeafScreenALostCellAndABrokenSave) {
    ASSERT_TRUE(start());
    // The index is one past the last text.
    EXPECT_EQ(player().getText(static_cast<int>(player().texts.size())), "");
    EXPECT_FALSE(hadNoProblems(driver));
    EXPECT_EQ(player().npcOpens.find(-1), nullptr);
    EXPECT_FALSE(hadNoProblems(driver));
    // A miss through findForeign is no problem. That this check holds also shows that the one
    // before it cleared the problems it reported.
    EXPECT_EQ(player().npcOpens.findForeign(-2), nullptr);
    EXPECT_TRUE(hadNoProblems(driver));

    scene().locks().lock(InputGroup::Left);
    EXPECT_FALSE(closeEveryWindow(driver));

    // Marks a cell with no item put into it, so that cells and items disagree.
    player().bagCells.back() = true;
    EXPECT_FALSE(isInOrder(game()));

    // Changed directly and not sealed again, which must keep the saved game from loading.
    ++character().gold;
    EXPECT_FALSE(loadsAfter(driver, Ending::Quit));
}

}  // namespace
}  // namespace velor
