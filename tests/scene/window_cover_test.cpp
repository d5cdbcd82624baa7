/*
 * Checks that whatever lies on top takes the touch, so that nothing beneath a window reacts. One
 * parameterized test opens each window of everyWindow() in turn and taps the HUD buttons it hides;
 * the others cover particular overlaps of windows, dialogs, popups and the HUD. Places to tap are
 * often read from survey(), which lists what is drawn, and many tests finish with a tap that must
 * work, to show that the earlier ones were aimed well.
 */
#include <algorithm>

#include "core/ids/texts.h"
#include "core/widgets/popup.h"
#include "drive/survey.h"
#include "scene/input/input_locks.h"
#include "support/every_window.h"
#include "support/world_journey.h"
#include "views/inventory/cards/skill_view.h"
#include "world/world.h"

namespace velor {

// GoogleTest finds this by the namespace of its argument, so it has to stay outside the unnamed
// namespace. It makes a failure show the window's name.
void PrintTo(const WindowCase& window, std::ostream* out) {
    *out << window.name;
}

namespace {

/// The two orbs, and the strip of buttons between them.
constexpr Rect kBottomBar[]{{{232, 0}, {66, 72}}, {{298, 0}, {204, 44}}, {{502, 0}, {66, 72}}};

class OneWindow : public WorldJourney, public testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(play(std::string(kWindowHero) + GetParam().setUp));
        // The window may need its hero and set-up commands in place first. It is then looked up by
        // its tag after half a second.
        GetParam().open(scene());
        driver.wait(0.5f);
        Popup* opened = scene().windows().find<Popup>(GetParam().tag);
        ASSERT_TRUE(opened);
        window = share(*opened);
    }

    std::shared_ptr<Popup> window;  ///< held, since a tap may close it
};

TEST_P(OneWindow, KeepsClearOfTheBottomBarAndHidesTheHudBeneathIt) {
    const InputLocks::Menus& menus = scene().locks().menus;
    // Windows drawn above the bar cover it themselves, so this rule is for the ones beneath it.
    if (window->z() < menus.bottom->z()) {
        for (const Sight& sight : survey(*window)) {
            // Plain pictures may reach under the bar; whatever else has its middle there could not
            // be seen or used.
            if (sight.kind == Sight::Kind::Sprite) continue;
            for (const Rect& part : kBottomBar) {
                EXPECT_FALSE(part.contains(sight.box.centre())) << sight.name << " lies under the bottom bar";
            }
        }
    }

    // The end of any request switches the whole HUD on, whatever is open. The window's own buttons are off.
    scene().setEnablePopup(true);
    // The window's own buttons would otherwise take some of the taps, and what is tested is
    // whether its surface holds them back.
    window->setEnable(false);
    for (const Watch<Menu>& menu : {menus.bottom, menus.left, menus.right, menus.ring}) {
        if (menu->z() > window->z()) continue;
        for (Node* node : menu->childrenInDrawOrder()) {
            auto* button = dynamic_cast<MenuItem*>(node);
            const Vec2 middle = node->toWindow(node->size() / 2.0f);
            // Asked again for each button, since an earlier tap may have closed the window; a
            // button that it does not hide may well be pressed.
            if (!button || !window->isRunning() || !window->hides(middle)) continue;
            // The button's real action is replaced, so a tap that gets through is reported with
            // its place and does nothing else.
            button->setCallback(
                [middle] { ADD_FAILURE() << "pressed the button at " << middle.x << ", " << middle.y; });
            driver.tap(middle);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, OneWindow, testing::ValuesIn(everyWindow().begin(), everyWindow().end()));

class WindowCover : public WorldJourney {
protected:
    // A screen of 4 to 3, where screen points and design points need not agree; that is why
    // skillCell() converts with toDesign().
    WindowCover() : WorldJourney({.size = {1024, 768}}) {}

    /// Where a skill of the open skill tree lies, in design points.
    Vec2 skillCell() {
        const std::vector<Sight> sights = survey(*scene().child(WindowTag::SkillTree));
        const auto icon = std::ranges::find_if(sights, [](const Sight& s) { return s.name.starts_with("skillicon"); });
        // ASSERT cannot be used in a function that returns a value, so a missing icon is reported
        // here and {0, 0} is returned instead of reading past the end.
        EXPECT_NE(icon, sights.end());
        return icon == sights.end() ? Vec2{0, 0} : driver.toDesign(icon->box.centre());
    }
};

TEST_F(WindowCover, TheSkillTreeTakesNoTouchThroughTheBag) {
    ASSERT_TRUE(start(HeroClass::Knight, 100));
    ASSERT_TRUE(play("tap @btoption3.png"));
    // Measured before the bag opens. The same point is tapped with the bag over it and again once
    // the bag is closed, which shows that it does lie on a skill.
    const Vec2 cell = skillCell();
    ASSERT_TRUE(play("tap @btoption2.png"));
    ASSERT_TRUE(isOpen(WindowTag::SkillTree));

    driver.tap(cell);
    EXPECT_FALSE(scene().windows().find<SkillView>());
    scene().actionDelegate(Action::Bag, BagChoice::Close);
    driver.tap(cell);
    EXPECT_TRUE(scene().windows().find<SkillView>());
}

TEST_F(WindowCover, ADialogTakesEveryTouchUntilItIsAnswered) {
    ASSERT_TRUE(start(HeroClass::Knight, 100));
    ASSERT_TRUE(play("tap @btoption3.png"));
    const Vec2 cell = skillCell();
    const MonterObject& hero = *scene().world().map.heroActor;

    scene().viewDialog({.text = "Learn it?", .confirm = true});
    driver.wait(0.5f);
    // One point on the skill tree and one away from it: the dialog must hold back both.
    for (const Vec2 behind : {cell, Vec2{700, 150}}) driver.tap(behind);
    ASSERT_TRUE(play("tap @btoption2.png"));  // The bag's button, on the HUD drawn over the mask.
    EXPECT_FALSE(scene().windows().find<SkillView>());
    EXPECT_FALSE(hero.moving);
    EXPECT_FALSE(isOpen(WindowTag::Bag));

    ASSERT_TRUE(driver.tap(game().getText(Text::Close)));
    // Gives the dialog time to go; after that the same point opens the skill again.
    driver.wait(1);
    driver.tap(cell);
    EXPECT_TRUE(scene().windows().find<SkillView>());
}

TEST_F(WindowCover, TheHeroDoesNotWalkToATouchOnAPopupThatStandsOutOfItsWindow) {
    ASSERT_TRUE(start(HeroClass::Knight, 100));
    ASSERT_TRUE(play("tap @btoption1.png\naction 20082 0 0\nwait 0.5"));
    const MonterObject& hero = *scene().world().map.heroActor;

    // This point is on the popup but outside the window it belongs to; the next is clear of both,
    // so the hero walks there.
    driver.tap({450, 330});
    EXPECT_FALSE(hero.moving);
    driver.tap({580, 420});
    EXPECT_TRUE(hero.moving);
}

TEST_F(WindowCover, AButtonOrTheChatThatIsShownTakesItsTapEvenWhileItIsOff) {
    ASSERT_TRUE(start(HeroClass::Knight, 100));
    ASSERT_TRUE(play("tap @btoption3.png\nwait 0.5"));
    const MonterObject& hero = *scene().world().map.heroActor;
    // The button and the chat are visible but switched off at this time. They must still swallow
    // the tap, not pass it on to the ground.
    for (const char* shown : {"@btlocksk.png", "@chatback.png"}) {
        const std::optional<Vec2> at = driver.find(shown);
        ASSERT_TRUE(at) << shown;
        driver.tap(*at);
        EXPECT_FALSE(hero.moving) << shown;
    }
    // Open ground beside them still works, so the hero was free to walk all along.
    driver.tap({300, 300});
    EXPECT_TRUE(hero.moving);
}

}  // namespace
}  // namespace velor
