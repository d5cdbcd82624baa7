#pragma once

#include <functional>

#include "app/game_control.h"
#include "core/ids/maps.h"
#include "scene/city.h"
#include "scene/windows/window_stack.h"
#include "support/journey.h"

namespace velor {

/// The real game with a new character in the world. A test fails if the game misses an asset or leaves the world over
/// a failed check; one that provokes such an exit takes it with `driver.takeProblems()`.
///
///     TEST_F(WorldJourney, ...) {
///         ASSERT_TRUE(start(HeroClass::Mage, 30));
///         ASSERT_TRUE(play("tap @btoption2.png"));
///         EXPECT_TRUE(isOpen(WindowTag::Bag));
///     }
class WorldJourney : public testing::Test {
protected:
    explicit WorldJourney(DriveOptions options = {}) : driver(std::move(options)) {}
    void TearDown() override;

    testing::AssertionResult start(HeroClass heroClass = HeroClass::Knight, int level = 1,
                                   int mapId = mapid::kMainTown);
    testing::AssertionResult play(std::string_view script) { return plays(driver, script); }
    /// Quits, launches again and enters the world with the saved character.
    testing::AssertionResult restart() { return play("launch\nresume"); }

    GameControl& game() const { return driver.control(); }
    PlayerClass& player() const { return game().player(); }
    CharObject& character() const { return *player().currentChar; }
    bool inWorld() const { return game().screen<city>() != nullptr; }
    /// Only while `inWorld()`.
    city& scene() const { return *game().screen<city>(); }
    bool isOpen(WindowTag window) const { return inWorld() && scene().windows().isOpen(window); }

    /// Puts one item or stack into the bag, and shows it if the bag is open.
    ItemPtr give(int itemId, int count = 1);
    /// Fills every free cell of the bag with a one-cell item, then frees the cells where `isFreed(row, column)`: a bag
    /// with room that may lie apart, in which a large item finds none.
    void fillBagFreeing(const std::function<bool(int row, int column)>& isFreed);
    /// Gives the hero the skill at that level, whatever the class.
    void learn(int skillId, int level = 1);
    /// Whether the world takes every kind of input: the back key, touches on the map, and all the HUD's menus.
    testing::AssertionResult worldAnswers() const;

    Driver driver;
};

}  // namespace velor
