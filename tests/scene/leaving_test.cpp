/*
 * Takes a character out of the world by the back key, a failed check, an entry that fails and a
 * quit, then looks at the screens and the state left behind. The tests act through the driver or
 * on the scene itself. Where a test starts the game again before it reads gold or items, the
 * values can come only from what the exit saved.
 */
#include <gmock/gmock.h>

#include "core/ids/items.h"
#include "scene/hero/hero_state.h"
#include "support/world_journey.h"
#include "world/world.h"

namespace velor {
namespace {

using testing::ElementsAre;

class Leaving : public WorldJourney {
protected:
    /// Counts them, since a second exit would add a second one.
    int characterLists() const {
        return static_cast<int>(std::ranges::count(game().children(), Tag(ScreenType::CharacterList), &Node::tag));
    }
};

TEST_F(Leaving, TheBackKeySavesAndShowsTheCharacterList) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(play("gold 777\ngive 609 2"));
    scene().useConsumable(player().bagItems.back());
    ASSERT_EQ(player().skillHotros.size(), 1u);

    driver.back();
    EXPECT_FALSE(inWorld());
    EXPECT_EQ(characterLists(), 1);
    EXPECT_FALSE(player().playerLoaded);
    EXPECT_TRUE(player().skillHotros.empty());

    // The game is killed before it resumes, so these values come from the save. Two potions were
    // given and one was used, which leaves 1.
    ASSERT_TRUE(play("kill\nlaunch\nresume"));
    EXPECT_EQ(character().gold, 777);
    EXPECT_EQ(player().bagItems.back()->count, 1);
}

TEST_F(Leaving, AFailedCheckLeavesOnceAndWhatFollowsDoesNothing) {
    ASSERT_TRUE(start());
    // Shared ownership keeps the scene alive after it is left, so the late calls below reach a
    // valid object.
    const std::shared_ptr<city> left = share(scene());
    const ItemPtr potion = give(item::kLargeHpPotion, 3);
    // The gold changes without a new seal, so the check made on the next tap fails.
    ++character().gold;

    ASSERT_TRUE(driver.tap("@btoption2.png"));
    EXPECT_TRUE(driver.sees("....Check data (4)...."));

    left->actionDelegate(Action::Settings, SettingsChoice::LeaveWorld);
    left->cityCloseCallback();
    left->useConsumable(potion);
    left->viewDialog({.text = "too late"});
    EXPECT_THAT(driver.takeProblems(), ElementsAre("kill 22"));
    EXPECT_EQ(characterLists(), 1);
    EXPECT_EQ(potion->count, 3);
    EXPECT_FALSE(left->windows().isOpen(WindowTag::Dialog));
}

TEST_F(Leaving, AWorldThatFailsWhileItIsEnteredIsNeverShown) {
    ASSERT_TRUE(start());
    driver.back();
    ++player().worldObjects.find(mapid::kMainTown)->requiredLevel;

    ASSERT_TRUE(driver.tap("Play"));
    driver.wait(1);
    EXPECT_EQ(driver.takeProblems().size(), 1u);
    EXPECT_EQ(game().child(ScreenType::World), nullptr);
    EXPECT_EQ(characterLists(), 1);
}

TEST_F(Leaving, AWindowCanStillPutThingsBackBeforeTheLastSave) {
    struct Panel : Node {
        explicit Panel(ActionDelegate& screen) : owner(screen) {}
        // The coin is paid only while the screen has not left. A saved gain of 1 therefore proves
        // that windows are removed before the screen counts as left and before the last save.
        void onRemoved() override {
            if (!owner.hasLeft()) owner.game().earn(WalletKind::Gold, 1);
        }
        ActionDelegate& owner;
    };
    ASSERT_TRUE(start());
    for (const char* exit : {"action 1800 2 0\nkill", "quit"}) {
        SCOPED_TRACE(exit);
        const int gold = character().gold;
        scene().windows().attach(WindowTag::Smith, std::make_shared<Panel>(scene()));
        ASSERT_TRUE(play(exit));
        ASSERT_TRUE(restart());
        EXPECT_EQ(character().gold, gold + 1);
    }
}

}  // namespace
}  // namespace velor
