/*
 * Opens and closes windows over a running world and checks which of them stay up, how they are
 * layered and which input they leave locked. The tests drive the scene through open() and
 * closeByItsButton(), or through the actions a button would send, and read the result from the
 * window stack, the menu locks and worldAnswers(). Closing goes through the scene and not straight
 * to the stack in nearly all of them, so the release of the locks is tested along with the window
 * itself.
 */
#include <gmock/gmock.h>

#include "core/widgets/list_app.h"
#include "engine/random.h"
#include "engine/stage.h"
#include "scene/hud/control_chat_play.h"
#include "scene/input/input_locks.h"
#include "scene/services/dialogs.h"
#include "scene/windows/window_table.h"
#include "support/world_journey.h"
#include "world/world.h"

namespace velor {
namespace {

using enum WindowTag;
using testing::ElementsAre;

/// Bare sprites stand in for the windows: these tests are about the rules under which they come and go.
class Windows : public WorldJourney {
protected:
    void SetUp() override { ASSERT_TRUE(start()); }

    WindowStack& windows() const { return scene().windows(); }
    const InputLocks::Menus& menus() const { return scene().locks().menus; }

    // attach() runs only if prepare() agrees, so a refused window never gets a node. A false
    // result may come from either call.
    bool open(WindowTag tag) const { return windows().prepare(tag) && windows().attach(tag, std::make_shared<Node>()); }

    /// As the window's own close button does it.
    void closeByItsButton(WindowTag tag) const {
        // These two tags close by calls of their own and must be sorted out before the last line,
        // which would send an action for whatever tag it gets. SkillPicker shares that last line
        // but needs kNothingPicked where the others send 0.
        if (tag == Dialog) return scene().closeDelegate(DialogType::Notice);
        if (tag == Npc) return scene().openNpc(NpcChoice::Service, kNoNpcChoice);
        scene().actionDelegate(actionOf(tag), tag == SkillPicker ? kNothingPicked : 0);
    }
};

TEST_F(Windows, OneOnEachSideShareTheScreenAndAModalOneClearsIt) {
    open(Hero);
    open(Bag);
    // A tag that is already up is refused, and the list below still shows it just once.
    EXPECT_FALSE(open(Hero));
    EXPECT_THAT(windows().openViews(), ElementsAre(Hero, Bag));

    // Hero and Info both have to give way by the time QuestLog is up, while Bag, on the other
    // side, stays. openViews() lists the older window first.
    open(Info);
    open(QuestLog);
    EXPECT_THAT(windows().openViews(), ElementsAre(Bag, QuestLog));
    EXPECT_FALSE(isOpen(Hero));
    EXPECT_FALSE(isOpen(Info));

    open(SkillTree);
    EXPECT_THAT(windows().openViews(), ElementsAre(QuestLog, SkillTree));
    // A modal window takes the whole screen, so windows on both sides go at once.
    open(Settings);
    EXPECT_THAT(windows().openViews(), ElementsAre(Settings));
}

TEST_F(Windows, EachSideOfTheHudStaysLockedUnderItsOwnWindow) {
    open(Hero);
    open(Bag);
    // Pressing back with windows open must not leave the world.
    driver.back();
    ASSERT_TRUE(inWorld());
    EXPECT_FALSE(scene().chat().list().enabled());

    // Closing Hero frees the left menu and the chat list. The right menu and the ring stay locked
    // until Bag goes too.
    closeByItsButton(Hero);
    EXPECT_TRUE(menus().left->enabled());
    EXPECT_FALSE(menus().right->enabled());
    EXPECT_FALSE(menus().ring->enabled());
    EXPECT_TRUE(scene().chat().list().enabled());

    closeByItsButton(Bag);
    EXPECT_TRUE(worldAnswers());
}

TEST_F(Windows, EveryWindowClosesByItsOwnCode) {
    // The loop runs over the rule table itself, so a new row is covered at once. A window that
    // closes by anything but its own action needs a branch in closeByItsButton().
    for (const WindowRule& rule : windowRules()) {
        SCOPED_TRACE(raw(rule.tag));
        ASSERT_TRUE(open(rule.tag));
        closeByItsButton(rule.tag);
        EXPECT_FALSE(isOpen(rule.tag));
        EXPECT_TRUE(worldAnswers());
    }
}

TEST_F(Windows, AWindowThatTheTableDoesNotNameComesAsAPlainOne) {
    constexpr auto kUnnamed = static_cast<WindowTag>(4242);
    open(Hero);
    ASSERT_TRUE(open(kUnnamed));
    // The unnamed window is attached and gets the ordinary height, yet openViews() leaves it out,
    // and neither its coming nor its going disturbs Hero.
    EXPECT_THAT(windows().openViews(), ElementsAre(Hero));
    EXPECT_EQ(scene().child(kUnnamed)->z(), kWindowZ);
    windows().close(kUnnamed);
    EXPECT_FALSE(isOpen(kUnnamed));
    EXPECT_TRUE(isOpen(Hero));
}

TEST_F(Windows, AnOpenerThatRefusesLeavesNoLockBehind) {
    open(Hero);
    open(ExtraButtons);
    // The choice is answered with a text about level 50 instead of a window. Both windows opened
    // before it must have given up their locks as well.
    scene().actionDelegate(Action::ExtraButtons, ExtraButton::Rankings);

    EXPECT_TRUE(driver.sees("Level 50"));
    EXPECT_TRUE(worldAnswers());
}

TEST_F(Windows, NoOrderOfWindowsAndJourneysLeavesTheScreenDeaf) {
    // The fixed seed makes a failing round come again in the next run.
    SeededRandom random(7);
    const auto anyWindow = [&] { return windowRules()[random.below(static_cast<int>(windowRules().size()))].tag; };
    for (int round = 0; round < 400; ++round) {
        // Counting down from 0 to 5 through zero gives one to six steps. Five of the eight draws
        // open a window, and an open that is refused simply counts as a step.
        for (int step = random.below(6); step >= 0; --step) {
            switch (random.below(8)) {
                case 0: closeByItsButton(anyWindow()); break;
                case 1: scene().actionDelegate(Action::CloseWindows, random.below(4)); break;
                case 2: scene().actionDelegate(Action::Pet, PetChoice::TakenOff); break;
                default: open(anyWindow());
            }
        }
        if (round % 50 == 0) scene().actionDelegate(Action::Guide, round % 100 == 0 ? 2 : 1);
        // Whatever is still up is closed first, since an open window may rightly keep the world
        // locked. Only then does a deaf screen mean a lock was left behind.
        for (const WindowRule& rule : windowRules()) {
            if (isOpen(rule.tag)) closeByItsButton(rule.tag);
        }
        ASSERT_TRUE(worldAnswers()) << "in round " << round;
        ASSERT_TRUE(scene().chat().list().enabled()) << "in round " << round;
    }
}

TEST_F(Windows, OnlyTheWindowBroughtToTheFrontStandsAboveTheOthers) {
    open(Hero);
    open(Bag);
    const auto zOf = [this](WindowTag tag) { return scene().child(tag)->z(); };

    scene().actionDelegate(Action::BringToFront, Hero);
    EXPECT_EQ(zOf(Hero), kFrontWindowZ);
    EXPECT_EQ(zOf(Bag), kWindowZ);
    scene().actionDelegate(Action::BringToFront, Bag);
    EXPECT_EQ(zOf(Hero), kWindowZ);
    EXPECT_EQ(zOf(Bag), kFrontWindowZ);
    // Shop is not open, so nothing is raised, but the window that stood in front still drops back.
    scene().actionDelegate(Action::BringToFront, Shop);
    EXPECT_EQ(zOf(Hero), kWindowZ);
    EXPECT_EQ(zOf(Bag), kWindowZ);
}

TEST_F(Windows, ClosingTheTravelListGoesNowhere) {
    const int mapId = scene().world().map.id();
    open(Teleport);
    scene().actionDelegate(Action::Teleport, 0, 0);
    EXPECT_FALSE(isOpen(Teleport));
    EXPECT_EQ(scene().world().map.id(), mapId);
    EXPECT_TRUE(worldAnswers());
}

/// This one meets the real windows.
TEST_F(Windows, ARequestKeepsTheScreenLockedWhenItsWindowGoes) {
    open(OnlineGiftCode);
    // This lock is held apart from the window's own. Closing the window must not lift it; only the
    // matching call with true does.
    scene().setEnablePopup(false);
    windows().close(OnlineGiftCode);
    EXPECT_FALSE(scene().backKeyEnabled());
    EXPECT_FALSE(menus().left->enabled());

    scene().setEnablePopup(true);
    EXPECT_TRUE(worldAnswers());
}

TEST_F(Windows, TheBlessingExchangeCanBeConfirmedOnlyWithEnoughPoints) {
    // One point short and exactly enough: the dialog opens both times, but OK is offered only the
    // second time.
    for (const int points : {kBlessingExchangePoints - 1, kBlessingExchangePoints}) {
        character().blessingPoints = points;
        scene().actionDelegate(Action::Blessing, BlessingChoice::Exchange);
        driver.wait(1);
        EXPECT_FALSE(worldAnswers());
        EXPECT_EQ(driver.sees("OK"), points == kBlessingExchangePoints);

        ASSERT_TRUE(play("tap \"Close\"\nwait 1"));
        EXPECT_TRUE(worldAnswers());
    }
}

}  // namespace
}  // namespace velor
