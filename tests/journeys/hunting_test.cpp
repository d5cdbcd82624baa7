/*
 * Plays whole games through a scripted driver: a fresh hero starts in the first field, fights on
 * auto-play, and the player's state is then compared. The parameterised test runs for each hero
 * class, waits until level, gold and bag have all grown, relaunches, and expects the resumed hero
 * to match. The replay test compares the state descriptions of two runs on one seed, then of a run
 * on another.
 */
#include "app/game_control.h"
#include "core/player_class.h"
#include "drive/state.h"
#include "engine/strings.h"
#include "support/journey.h"
#include "support/world_maps.h"

namespace velor {
namespace {

/// A new hero hunts on auto-play, picking up all that it may.
void hunt(Driver& driver, HeroClass heroClass, int seconds) {
    ASSERT_TRUE(plays(driver, formatText("start %d 1 %d\nauto on", heroClass, kFirstField)));
    PlayerClass& player = driver.control().player();
    player.autoOption1 = player.autoOption4 = player.autoOption5 = true;
    ASSERT_TRUE(plays(driver, formatText("wait %d", seconds)));
}

// Copies the items themselves, not the pointers to them, so a snapshot can still be compared after
// a relaunch.
std::vector<ItemObject> bagOf(const PlayerClass& player) {
    std::vector<ItemObject> items;
    for (const ItemPtr& item : player.bagItems) items.push_back(*item);
    return items;
}

class Hunting : public testing::TestWithParam<HeroClass> {};

TEST_P(Hunting, BringsLevelsAndLootThatOutlastARestart) {
    Driver driver;
    // Zero seconds starts the game without hunting time, so the gold and item count below serve as
    // the baseline.
    ASSERT_NO_FATAL_FAILURE(hunt(driver, GetParam(), 0));
    const PlayerClass& player = driver.control().player();
    const int startGold = player.currentChar->gold;
    const std::size_t startItems = player.bagItems.size();

    const auto hasProspered = [&] {
        return player.hero().level >= 3 && player.currentChar->gold > startGold && player.bagItems.size() > startItems;
    };
    ASSERT_TRUE(driver.waitUntil(hasProspered, 400)) << describeState(driver.control());
    const CharObject before = *player.currentChar;
    const std::vector<ItemObject> bag = bagOf(player);

    ASSERT_TRUE(plays(driver, "launch\nresume"));
    // The player is fetched anew after the launch; the values to compare with were copied before
    // it.
    const PlayerClass& restored = driver.control().player();
    EXPECT_EQ(restored.hero().level, before.hero.level);
    EXPECT_EQ(restored.hero().exp, before.hero.exp);
    EXPECT_EQ(restored.currentChar->gold, before.gold);
    EXPECT_EQ(bagOf(restored), bag);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, Hunting, testing::ValuesIn(kHeroClasses));

TEST(Replay, OneSeedGivesOneGame) {
    const auto outcomeOf = [](std::uint64_t seed) {
        Driver driver({.seed = seed});
        hunt(driver, HeroClass::Archer, 45);
        return describeState(driver.control());
    };
    const std::string first = outcomeOf(5);
    EXPECT_EQ(outcomeOf(5), first);
    EXPECT_NE(outcomeOf(6), first);
}

}  // namespace
}  // namespace velor
