/*
 * Checks the smith's games of chance: the lucky sticks, the treasure wheel with its score tokens,
 * and the blessing reels. Each game is a small state object that is started, ticked or stopped on
 * a cell, and then asked for its score or prize. Scripted draws make every spin predictable, so
 * the tests can count exact ticks and compare exact prizes. The wheel's stakes and winnings are
 * tested apart from its spins, on tokens in a sample character's bag.
 */
#include <gmock/gmock.h>

#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "rules/score_tokens.h"
#include "save/check_values.h"
#include "support/sample_player.h"
#include "support/scripted_random.h"
#include "views/common/sealed.h"
#include "views/smith/chance/blessing_reels.h"
#include "views/smith/chance/lucky_sticks.h"
#include "views/smith/chance/treasure_wheel.h"
#include "views/smith/chance/wheel_points.h"

namespace velor {
namespace {

using testing::ElementsAre;

TEST(SealedState, ShowsAnEditThatWentPastTheEditor) {
    Sealed<WheelRun> run({}, 77);
    // A change made through edit() leaves the seal valid; the const_cast below reaches the same
    // value without it, and the seal must then fail.
    run.edit()->stopOn({1, 3});
    EXPECT_TRUE(run.holds());
    const_cast<WheelRun&>(*run).rampartLevel = kTopRampart;
    EXPECT_FALSE(run.holds());
}

TEST(LuckySticks, DigitsStopFromLeftToRightAfterTheirDrawnTicks) {
    for (const auto& [draw, ticksPerDigit] : {std::pair{0.0f, 50}, {0.999f, 89}}) {
        // The six scripted values set the starting digits 1 to 6, and the fallback draw then sets
        // how long each digit rolls.
        ScriptedRandom random({0.15f, 0.25f, 0.35f, 0.45f, 0.55f, 0.65f}, draw);
        StickDraw spin;
        spin.start({}, random);
        int ticks = 0;
        for (; spin.phase == StickDraw::Phase::Spinning; ++ticks) spin.tick(random);

        EXPECT_EQ(ticks, 6 * ticksPerDigit);
        // Digit i starts at i + 1, moves one step per tick and stops after (i + 1) * ticksPerDigit
        // ticks. With 50 ticks the second digit goes from 2 through 100 steps to 102, which shows
        // as 2.
        for (int i = 0; i < kStickDigits; ++i) EXPECT_EQ(spin.digits[i], (i + 1) * (1 + ticksPerDigit) % 10);
    }
}

TEST(LuckySticks, MatchesScoreByLevelAndPosition) {
    struct Case {
        std::vector<Stick> sticks;
        int score;
        int honour;
    };
    // The first row holds the drawn digits shifted by one place and scores nothing, so a digit
    // counts only in its own position. A match is worth (level + 1) * position: level 2 at
    // position 5 gives 3 * 5 = 15, and five level 1 sticks matching at position 6 give 5 * 12 =
    // 60. The last row would reach 126 by that rule, yet 80 is expected.
    const Case cases[]{
        {{{1, {2, 3, 4, 5, 6, 1}}}, 0, 0},
        {{{1, {1, 0, 0, 0, 0, 0}}}, 2, 1},
        {{{1, {0, 2, 0, 0, 0, 0}}}, 4, 1},
        {{{4, {1, 0, 0, 0, 0, 0}}}, 5, 2},
        {{{2, {0, 0, 0, 0, 5, 0}}}, 15, 4},
        {{{1, {0, 0, 0, 4, 0, 6}}}, 20, 5},
        {std::vector<Stick>(5, {1, {0, 0, 0, 0, 0, 6}}), 60, 5},
        {{{5, {1, 2, 3, 4, 5, 6}}}, 80, 5},
    };
    for (const Case& test : cases) {
        ScriptedRandom random{0.15f, 0.25f, 0.35f, 0.45f, 0.55f, 0.65f};
        StickDraw spin;
        spin.start(test.sticks, random);
        EXPECT_EQ(spin.score(), 0) << "rolling digits must not score";
        while (spin.phase == StickDraw::Phase::Spinning) spin.tick(random);

        EXPECT_EQ(spin.score(), test.score);
        EXPECT_EQ(honourForScore(spin.score()), test.honour);
        // Without a score the draw must end in some other phase, so no reward can be claimed.
        EXPECT_EQ(spin.phase == StickDraw::Phase::RewardReady, test.score > 0);
    }
}

TEST(TreasureWheel, TheLengthOfASpinDecidesHowFarTheLightRuns) {
    struct Case {
        float first, second;
        int ticks, cells;
    };
    for (const Case& test : {Case{0, 0, 210, 99}, Case{0.25f, 0.75f, 300, 138}}) {
        ScriptedRandom random{test.first, test.second};
        WheelSpin spin{.cellIndex = 20};
        spin.start(HeroClass{2}, random);
        // Starts at 1 because the tick that ends the spin returns false and is not counted by the
        // loop.
        int ticks = 1;
        while (spin.tick()) ++ticks;
        EXPECT_EQ(ticks, test.ticks);
        // The light wraps round 22 cells: from cell 20, 99 steps lead to 119 % 22 = 9.
        EXPECT_EQ(spin.cellIndex, (20 + test.cells) % 22);
    }
}

TEST(TreasureWheel, ARunGrowsOnItsOwnFlagOnly) {
    using enum WheelRun::Stop;
    struct Case {
        int stake;
        std::vector<int> cells;
        WheelRun::Stop last;
        int points;
        bool full;
    };
    // A chest cell wins only as the first stop: cell 3 alone gives Chest, but after cell 0 it
    // loses the run. Points grow with the stake, so cell 17 gives 10 at stake 2 and 50 at stake
    // 10. The last row shows that a run can be full and still be worth 0 points.
    const Case cases[]{
        {2, {3}, Chest},
        {2, {14}, Chest},
        {2, {0, 3}, Lost},
        {2, {0, 7, 2}, Lost},
        {2, {17}, Raised, 10},
        {10, {17}, Raised, 50},
        {20, {17, 7}, Raised, 1200},
        {20, {17, 7, 15}, Raised, 4000, true},
        {20, {17, 7, 7}, Raised, 0, true},
    };
    for (const Case& test : cases) {
        WheelRun run{.stake = test.stake};
        WheelRun::Stop stop{};
        for (const int cell : test.cells) stop = run.stopOn(kWheelCells[cell]);
        EXPECT_EQ(stop, test.last);
        // The rows that end in Chest or Lost leave points and full at their defaults, which are
        // not expectations.
        if (stop != Raised) continue;
        EXPECT_EQ(run.points(), test.points);
        EXPECT_EQ(run.runFull(), test.full);
    }
}

TEST(TreasureWheel, OneDrawPicksThePrizeAndItsMaterial) {
    // A negative marker is needed because level 0 is itself tested below as a rampart level
    // without a prize.
    constexpr int kChest = -1;
    struct Case {
        int stake, level;
        float draw;
        int prize;
    };
    // A prize of 0 means none, as for levels 0 and 7 or the unknown stake 5. The first two rows
    // mark a boundary: 0.49 gives 609 and 0.5 gives 610.
    const Case cases[]{
        {2, 1, 0.49f, 609}, {2, 1, 0.5f, 610},   {20, 2, 0.6f, 651},  {10, 3, 0.8f, 706},       {10, 4, 0.5f, 704},
        {10, 5, 0, 701},    {2, 6, 0.999f, 851}, {20, 6, 0.7f, 929},  {20, 6, 0.8f, 928},       {20, 7, 0.5f, 0},
        {2, 0, 0.5f, 0},    {5, 1, 0.5f, 0},     {2, kChest, 0, 609}, {10, kChest, 0.99f, 707}, {20, kChest, 0.9f, 632},
    };
    for (const Case& test : cases) {
        ScriptedRandom random{test.draw};
        const int prize = test.level == kChest ? drawChestPrize(test.stake, random)
                                               : drawRampartPrize(test.stake, test.level, random);
        EXPECT_EQ(prize, test.prize) << test.stake << " at " << test.level;
    }
}

TEST(TreasureWheel, EveryPrizeIsAmongThoseThatRoomIsAskedFor) {
    for (const int stake : kWheelStakes) {
        for (int level = 0; level <= kTopRampart; ++level) {
            const bool isChest = level == 0;
            const std::vector<int> listed = isChest ? chestPrizes(stake) : rampartPrizes(stake, level);
            // Sweeps the draw from 0 to 0.999 in steps of a thousandth. A prize missing from the
            // list could be won without room having been asked for it.
            for (int step = 0; step < 1000; ++step) {
                ScriptedRandom random{static_cast<float>(step) / 1000};
                const int prize = isChest ? drawChestPrize(stake, random) : drawRampartPrize(stake, level, random);
                EXPECT_THAT(listed, testing::Contains(prize)) << stake << " at " << level << ", " << step;
            }
        }
    }
    EXPECT_TRUE(chestPrizes(5).empty());
    EXPECT_TRUE(rampartPrizes(2, kTopRampart + 1).empty());
}

class WheelPoints : public testing::Test {
protected:
    WheelPoints() {
        addSampleDefinitions(player);
        addSampleDefinition(player, item::kScoreToken);
        startSampleCharacter(player);
    }

    ItemPtr addToken(int points, int mapId = mapid::kHuntingGround) {
        // The next cell follows from the number of items held, so tokens added in a row fill the
        // bag from cell 0.
        const int cell = static_cast<int>(player.bagItems.size());
        const ItemPtr token = addSampleItem(player, item::kScoreToken, Location::Bag, cell);
        token->line(1) = {mapId, points};
        // Must come after the line is written, since the seal covers the points; a later change
        // leaves the token uncounted.
        reseal(*token, *player.currentChar);
        player.bagCells[cell] = true;
        return token;
    }

    std::vector<int> held() const {
        std::vector<int> points;
        for (const ItemPtr& token : scoreTokens(player, mapid::kHuntingGround)) points.push_back(scoreOn(*token));
        return points;
    }

    PlayerClass player;
    SeededRandom random{1};
};

TEST_F(WheelPoints, AStakeIsPaidInFullOrNotAtAll) {
    // A braced list is evaluated from left to right, so these two tokens take cells 0 and 1, which
    // the last check relies on.
    const ItemList small{addToken(5), addToken(5)};
    addToken(900, mapid::kClanWar);
    // Written after the token was sealed, so these 900 points do not count, nor do the 900 for the
    // other map. Only 5 + 5 remain, too few for a stake of 20.
    scoreOn(*addToken(1)) = 900;
    EXPECT_FALSE(payWheelPoints(player, 20));
    EXPECT_THAT(held(), ElementsAre(5, 5));

    addToken(30);
    // The two small tokens are used up and returned, and the missing 10 come off the 30, leaving
    // 20.
    EXPECT_EQ(payWheelPoints(player, 20), small);
    EXPECT_THAT(held(), ElementsAre(20));
    EXPECT_FALSE(player.bagCells[0] || player.bagCells[1]);
}

TEST_F(WheelPoints, WinningsSpillOverIntoANewTokenOrAreNotPaid) {
    addToken(9990);
    addToken(9900);
    player.bagCells.fill(true);
    // A token holds at most 9999: 9 points fill the first and 1 goes to the second. The result
    // holds a null item, meaning paid without a new token, which differs from the empty result
    // below.
    EXPECT_EQ(earnWheelPoints(player, random, 10), ItemPtr());
    // The second token has room for 98, so 302 would need a new token and a free cell. With the
    // bag full nothing is paid, not even the 98.
    EXPECT_FALSE(earnWheelPoints(player, random, 400));
    EXPECT_THAT(held(), ElementsAre(9999, 9901));

    player.bagCells[9] = false;
    EXPECT_TRUE(earnWheelPoints(player, random, 400).value_or(nullptr));
    EXPECT_THAT(held(), ElementsAre(9999, 9999, 302));
}

TEST(BlessingReels, TheNeedleBrakesOverItsBudget) {
    ScriptedRandom random{0};
    Needle needle;
    needle.start();
    for (int tick = 0; tick < 36; ++tick) ASSERT_TRUE(needle.tick());
    needle.brake(random);
    int ticks = 1;
    while (needle.tick()) ++ticks;
    EXPECT_EQ(ticks, 29);
    EXPECT_EQ(needle.rotation, 324);

    // Angles 225 and 226 lie on either side of a sector edge. A rotation of 360 still belongs to
    // the last sector and does not wrap round to the first.
    for (const auto& [rotation, element] :
         {std::pair{0, 1}, {72, 2}, {144, 4}, {225, 4}, {226, 5}, {298, 3}, {360, 3}}) {
        EXPECT_EQ(kDial[Needle{.rotation = rotation}.sector()].element, element) << rotation;
    }
}

TEST(BlessingReels, RepeatsWinUntilTheChainBreaksOrTheSlotsAreFull) {
    constexpr BlessingPrize kWeak{item::kSectToken, 1};
    constexpr BlessingPrize kFull{item::kSectToken, 0};
    // Each script holds one value per repeated stop and none for the first. The same draw can pay
    // differently along the chain: 0.5 gives kWeak on the second stop but kFull on the fifth.
    const auto play = [](const std::vector<int>& sectors, ScriptedRandom random) {
        BlessingDraw draw;
        std::vector<BlessingPrize> prizes;
        for (const int sector : sectors) {
            EXPECT_FALSE(draw.isOver);
            if (const auto prize = draw.stopOn(sector, random)) prizes.push_back(*prize);
        }
        EXPECT_TRUE(draw.isOver);
        return prizes;
    };
    EXPECT_THAT(play({0, 1}, {}), ElementsAre(kWeak));
    EXPECT_THAT(play({0, 0, 3}, {0.5f}), ElementsAre(kWeak, kWeak));
    EXPECT_THAT(play({2, 2, 2, 2, 2}, {0.015f, 0.025f, 0.035f, 0.5f}),
                ElementsAre(kWeak, kFull, BlessingPrize{item::kResistCharm, 0}, kWeak, kFull));
}

// The reward line lists the elements by their own names, whatever the player's language.
TEST(BlessingReels, NameTheStoppedElementsInTheirOwnWords) {
    ScriptedRandom random{0.5f};
    BlessingDraw draw;
    EXPECT_EQ(draw.names(), "");
    // The third stop breaks the chain, yet its element is still listed.
    for (const int sector : {0, 0, 1}) draw.stopOn(sector, random);
    EXPECT_EQ(draw.names(), "Kim,Kim,Mộc");

    BlessingDraw every;
    // Filled in by hand because stopOn() would end the draw at the second, different element.
    for (int sector = 0; sector < std::ssize(kDial); ++sector) every.sectors[sector] = sector;
    every.stops = std::ssize(kDial);
    EXPECT_EQ(every.names(), "Kim,Mộc,Thủy,Hỏa,Thổ");
}

}  // namespace
}  // namespace velor
