/*
 * Tells whether the player can act in the world, and brings that state back by pressing buttons on
 * the screen as a player would. Each try of `closeEveryWindow` waits, takes the topmost window
 * among the scene's children, looks through a survey of the scene for a button within it, and taps
 * that button. Once no window is left, `takesAllInput` decides whether to stop or to wait for
 * another try. The number of tries is bounded, so a window that stays open ends as a failed
 * outcome and not as a hang.
 */
#include "support/way_out.h"

#include <algorithm>

#include "app/game_control.h"
#include "core/ids/texts.h"
#include "drive/driver.h"
#include "drive/survey.h"
#include "engine/stage.h"
#include "scene/city.h"
#include "scene/input/input_locks.h"
#include "scene/windows/window_table.h"

namespace velor {
namespace {

/// A request locks the screen until it is answered, and the leaderboard waits for up to 15 seconds.
constexpr int kMostTries = 60;
// Sixty tries of 0.3 seconds make 18 seconds, which outlasts the 15 above; a change to either
// number has to keep the product above that wait.
constexpr float kSecondsPerTry = 0.3f;

bool isWindow(const Node* node) {
    return std::ranges::any_of(windowRules(), [node](const WindowRule& rule) { return node->tag() == rule.tag; });
}

/// "Cancel" comes last: it may also give up a task, for a fee.
std::optional<Vec2> findCloseButton(const Driver& driver, const Node& window) {
    const GameControl& game = driver.control();
    const std::string names[]{"close.png", game.getText(Text::Close), game.getText(Text::Back),
                              game.getText(Text::Cancel)};
    std::vector<Sight> sights = survey(driver.stage().scene());
    // The survey covers the whole scene, so without this step a button of the HUD or of a window
    // beneath could be tapped.
    std::erase_if(sights, [&window](const Sight& sight) { return !isWithin(sight.node, window); });
    // Names are the outer loop, so their order is the priority: a "close.png" wins over a "Cancel"
    // that the survey lists earlier.
    for (const std::string& name : names) {
        const auto button = std::ranges::find(sights, name, &Sight::name);
        if (button != sights.end()) return driver.toDesign(button->box.centre());
    }
    return std::nullopt;
}

}  // namespace

bool isWithin(const Node* node, const Node& window) {
    // Climbs the parents until it meets the window or runs out of them; a window counts as within
    // itself, and null is within nothing.
    return node && (node == &window || isWithin(node->parent(), window));
}

const Node* topmostWindow(const city& scene) {
    const std::vector<Node*>& children = scene.childrenInDrawOrder();
    // What is drawn last lies on top, hence the search from the back.
    const auto top = std::find_if(children.rbegin(), children.rend(), isWindow);
    return top == children.rend() ? nullptr : *top;
}

Outcome takesAllInput(const city& scene) {
    const InputLocks::Menus& menus = scene.locks().menus;
    const std::pair<const char*, bool> inputs[] = {
        {"the back key", scene.backKeyEnabled()},    {"the map", scene.touchEnabled()},
        {"the bottom bar", menus.bottom->enabled()}, {"the left menu", menus.left->enabled()},
        {"the right menu", menus.right->enabled()},  {"the skill ring", menus.ring->enabled()},
    };
    for (const auto& input : inputs) {
        if (!input.second) return Outcome::failed("%s is locked", input.first);
    }
    return Outcome::done();
}

Outcome closeEveryWindow(Driver& driver) {
    Outcome outcome = Outcome::done();
    for (int tries = 0; tries < kMostTries; ++tries) {
        driver.wait(kSecondsPerTry);
        city* scene = driver.control().screen<city>();
        if (!scene) return Outcome::done();
        scene->actionDelegate(Action::CloseInfo);
        const Node* window = topmostWindow(*scene);
        outcome =
            window ? Outcome::failed("there is no way out of window %d", window->tag().value) : takesAllInput(*scene);
        if (outcome) break;
        // No window, yet some input is locked: there is nothing to tap, so the next try waits for
        // the lock to lift.
        if (!window) continue;
        if (const std::optional<Vec2> button = findCloseButton(driver, *window)) driver.tap(*button);
    }
    // After the last try this is the latest failure, which names the window or the locked input.
    return outcome;
}

}  // namespace velor
