/*
 * Follows a hero's team through a knockout of eight teams, checking which stage each has reached
 * after every round. The bracket keeps its state in the vector it is given, so a copy of that
 * vector lets the test play the second round both lost and won.
 */
#include "world/maps/arena_bracket.h"

#include <string>

#include <gtest/gtest.h>

#include "core/records/hero_object.h"
#include "support/scripted_random.h"

namespace velor {
namespace {

/// The stage that each of the eight teams has reached.
std::string stages(const ArenaBracket& bracket) {
    std::string digits;
    for (int entrant = 0; entrant < ArenaBracket::kEntrants; entrant += ArenaBracket::kTeamSize) {
        digits += std::to_string(bracket.stageOf(entrant));
    }
    return digits;
}

TEST(ArenaBracket, HalvesTheFieldAtEachStage) {
    HeroObject hero;
    hero.heroClass = HeroClass::Lord;
    hero.level = 295;
    std::vector<int> values;
    ArenaBracket bracket(values);
    ScriptedRandom random({}, 0.99f);
    bracket.draw(hero, random);
    EXPECT_EQ(bracket.classOf(0), raw(HeroClass::Lord));
    EXPECT_EQ(bracket.levelOf(23), kMaxHeroLevel);
    EXPECT_EQ(bracket.opponentAt(1), 3);

    random.draws = {0.9f, 0.1f, 0.9f};
    bracket.decide(1, true, random);
    // The hero's team wins the first pair. In the others a high draw sends the second team on and
    // a low one the first, so 0.9, 0.1, 0.9 give 12, 21, 12. The next opponent is team 3, named by
    // its first entrant, 3 * 3 = 9.
    EXPECT_EQ(stages(bracket), "21122112");
    EXPECT_EQ(bracket.opponentAt(2), 9);

    std::vector<int> lostValues = values;
    ArenaBracket lost(lostValues);
    // The scripted draws are used up, so the other match gets 0.99 and its second team goes on.
    lost.decide(2, false, random);
    EXPECT_EQ(stages(lost), "21132113");

    random.draws = {0.1f};
    bracket.decide(2, true, random);
    EXPECT_EQ(stages(bracket), "31123112");
    EXPECT_EQ(bracket.opponentAt(3), 12);
    bracket.decide(3, false, random);
    EXPECT_EQ(stages(bracket), "31124112");
}

}  // namespace
}  // namespace velor
