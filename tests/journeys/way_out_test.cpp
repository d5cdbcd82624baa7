/*
 * Makes random moves in the world and then checks that its windows can be closed again with their
 * own buttons. Each of 150 rounds makes up to ten moves, after which closeEverything works down
 * from the topmost window until none named by windowRules is left. Both halves find their buttons
 * with collectButtons, which walks the visible nodes in draw order. A round may end outside the
 * world, and the game is then restarted for the next one.
 */
#include <algorithm>

#include "core/widgets/controls.h"
#include "engine/random.h"
#include "scene/windows/window_table.h"
#include "support/world_journey.h"
#include "world/world.h"

namespace velor {
namespace {

/// A player who taps at random, and then wants out of whatever has opened.
class WayOut : public WorldJourney {
protected:
    void meddle() {
        constexpr Vec2 kHudButtons[]{{773, 435}, {770, 380}, {770, 325}, {770, 270}, {626, 210}, {720, 467}, {775, 25},
                                     {725, 85},  {320, 20},  {360, 20},  {400, 20},  {440, 20},  {480, 20},  {150, 20}};
        // Of 20 equal draws, 8 tap a fixed place, 7 a button of some open window, 3 wait, one
        // travels to a map from 1 to 7, and the last is left for the back key.
        const int move = random.below(20);
        if (move < 8) return driver.tap(kHudButtons[random.below(std::ssize(kHudButtons))]);
        if (move < 15) return tapAnyButton();
        if (move < 18) return driver.wait(0.3f);
        if (move < 19) return scene().world().goTo(1 + random.below(7));
        if (!scene().backKeyEnabled()) driver.back();
    }

    void tapAnyButton() {
        std::vector<const MenuItem*> buttons;
        for (const WindowRule& rule : windowRules()) collectButtons(scene().child(rule.tag), buttons);
        if (!buttons.empty()) tap(*buttons[random.below(static_cast<int>(buttons.size()))]);
    }

    /// Presses the close buttons, topmost first, until no window is left. The leaderboard first waits for its page.
    testing::AssertionResult closeEverything() {
        // The bound ends the run on a window that never closes; leaving the world ends it as a
        // success.
        for (int tries = 0; tries < 30 && inWorld(); ++tries) {
            driver.wait(0.5f);
            scene().actionDelegate(Action::CloseInfo);
            const auto& children = scene().childrenInDrawOrder();
            // Searched from the back, as what is drawn last lies on top. Children that no rule
            // names are no windows and are passed over.
            const auto top = std::find_if(children.rbegin(), children.rend(), [](const Node* child) {
                return std::ranges::any_of(windowRules(),
                                           [&](const WindowRule& rule) { return child->tag() == rule.tag; });
            });
            if (top == children.rend()) return worldAnswers();

            std::vector<const MenuItem*> buttons;
            collectButtons(*top, buttons);
            const auto cross = std::find_if(buttons.rbegin(), buttons.rend(), closes);
            if (cross == buttons.rend()) return testing::AssertionFailure() << "no way out of " << (*top)->tag().value;
            tap(**cross);
        }
        return inWorld() ? testing::AssertionFailure() << "a window stays open" : testing::AssertionSuccess();
    }

    // A fixed seed, so the sequence of draws starts alike in each run.
    SeededRandom random{7};

private:
    static void collectButtons(const Node* node, std::vector<const MenuItem*>& found) {
        // A window that is not open has no node. A hidden node takes its whole subtree with it, so
        // no button out of sight is tapped.
        if (!node || !node->visible()) return;
        if (const auto* button = dynamic_cast<const MenuItem*>(node)) found.push_back(button);
        for (const Node* child : node->childrenInDrawOrder()) collectButtons(child, found);
    }
    static bool closes(const MenuItem* item) {
        // Null for a menu item that is no Button; such an item can close only by its picture.
        const auto* button = dynamic_cast<const Button*>(item);
        return item->normalPicture().frameName() == "close.png" || (button && button->caption().text() == "Close");
    }
    void tap(const MenuItem& button) { driver.tap(driver.toDesign(button.toWindow(button.size() / 2.0f))); }
};

TEST_F(WayOut, EveryWindowClosesByTouchAfterAnyOrderOfTapsBackKeysAndJourneys) {
    ASSERT_TRUE(start(HeroClass::Knight, 100));
    for (int round = 0; round < 150; ++round) {
        // The number of moves is drawn once per round. A move that leaves the world ends the
        // round's moves, since the next would need the scene.
        for (int moves = 1 + random.below(10); moves > 0 && inWorld(); --moves) meddle();
        ASSERT_TRUE(closeEverything()) << "round " << round;
        if (!inWorld()) {
            ASSERT_TRUE(restart());
        }
    }
}

}  // namespace
}  // namespace velor
