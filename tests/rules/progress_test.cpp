/*
 * Tests the experience curve, the check of a level against it, and the completion of achievements.
 * The experience functions take a guard value computed from the same arguments and return -1 if it
 * does not fit. A failed level check also breaks the character's seal.
 */
#include "core/guards.h"
#include "rules/achievements.h"
#include "rules/experience.h"
#include "rules/rules_fixture.h"

namespace velor {
namespace {

using Experience = RulesFixture;
using Achievement = RulesFixture;

TEST_F(Experience, CurveJumpsAtEachBand) {
    // The levels on both sides of each border show the jump: 49 needs 32,295 and 50 already
    // 57,500.
    const std::pair<int, int> kRequirements[]{{1, 375},         {49, 32'295},     {50, 57'500},     {99, 186'370},
                                              {100, 272'850},   {149, 552'395},   {150, 736'200},   {199, 1'220'320},
                                              {200, 1'537'550}, {249, 2'280'145}, {250, 2'766'900}, {400, 6'526'650}};
    for (const auto& [level, needed] : kRequirements) EXPECT_EQ(getExp(level, guard::exp(level)), needed) << level;
    EXPECT_EQ(getExpBook(1, 1, guard::expBook(1, 1)), 22'440);
    EXPECT_EQ(getExpBook(400, 7, guard::expBook(400, 7)), 1'799'688'000);
}

TEST_F(Experience, IsRefusedForTheGuardOfOtherArguments) {
    EXPECT_EQ(getExp(10, guard::exp(11)), -1);
    EXPECT_EQ(getExpBook(10, 1, guard::expBook(10, 2)), -1);
}

TEST_F(Experience, AnInconsistentLevelVoidsTheCharacter) {
    EXPECT_EQ(x9e(character, 50, 57'500, guard::level(50, 57'500)), 0);
    EXPECT_TRUE(isSealed(character));

    // A matching guard is not enough: the first two have one, but a requirement off the curve or a
    // level of 0. The third has the right pair and a wrong guard.
    const std::array<int, 3> kForged[]{
        {50, 57'501, guard::level(50, 57'501)}, {0, 200, guard::level(0, 200)}, {50, 57'500, 0}};
    for (const auto& [level, requirement, guard] : kForged) {
        // The pass before broke the seal, so without this the check below would prove nothing.
        reseal(character);
        EXPECT_EQ(x9e(character, level, requirement, guard), -1) << level << ' ' << requirement;
        EXPECT_FALSE(isSealed(character));
    }
}

TEST_F(Achievement, CompletesOnceAndNeverWhenEdited) {
    reseal(player.archiOpens.put({.id = 1}));
    reseal(player.archiOpens.put({.id = 2}));
    player.archiOpens.find(2)->gValue = 1'000'000;

    const ArchiObjectOpen* completed = completeAchievement(player, 1);
    ASSERT_NE(completed, nullptr);
    EXPECT_TRUE(completed->isDone);
    EXPECT_TRUE(isSealed(*completed));

    // Already done, edited and unknown.
    for (const int id : {1, 2, 3}) EXPECT_EQ(completeAchievement(player, id), nullptr) << id;
    EXPECT_FALSE(player.archiOpens.find(2)->isDone);
}

}  // namespace
}  // namespace velor
