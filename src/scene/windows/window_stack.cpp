/*
 * Keeps the windows of the world screen in order: which give way to a new one, which input is
 * locked, and when it is freed. A window opens in two steps, `prepare` to make room and lock, then
 * `attach` to add it under its tag. The scene's children tell what is open, while `openViews_`
 * holds just the stacked ones, oldest first. Every removal goes through `remove`, which keeps that
 * list, the item drag and the chat in step.
 */
#include "scene/windows/window_stack.h"

#include <algorithm>

#include "core/gameplay_delegate.h"
#include "core/ids/sounds.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "scene/city.h"
#include "scene/hud/control_chat_play.h"
#include "scene/input/input_locks.h"
#include "scene/input/item_drag.h"
#include "scene/windows/window_table.h"
#include "views/world_popup.h"

namespace velor {
namespace {

// Opening the pet panel (LeftSide) over the hero panel and the bag removes the hero panel and
// keeps the bag.
bool givesWay(WindowTag tag, CloseMode mode) {
    switch (mode) {
        case CloseMode::LeftSide: return !standsOnTheRight(tag);
        case CloseMode::SidePopups: return isOneOf(tag, WindowTag::AutoPlay, WindowTag::ExtraButtons);
        case CloseMode::RightSide: return isOneOf(tag, WindowTag::Bag, WindowTag::AutoPlay, WindowTag::ExtraButtons);
        case CloseMode::All: break;
    }
    return true;
}

}  // namespace

WindowStack::WindowStack(city& scene) : scene_(scene), owner_(scene) {}

bool WindowStack::prepare(WindowTag tag) {
    const WindowRule rule = ruleOf(tag);
    if (scene_.hasLeft() || (rule.has(WindowRule::Kept) && isOpen(tag))) return false;
    // Must come before the lock below: clearing the last window unlocks the input, which would
    // undo a lock taken earlier.
    if (rule.closes) removeHeroForm(*rule.closes);
    remove(tag);
    if (rule.locks) scene_.locks().lock(*rule.locks);
    if (rule.has(WindowRule::Clicks)) scene_.game().openSound(sound::kClick);
    return true;
}

bool WindowStack::attach(WindowTag tag, std::shared_ptr<Node> window) {
    // Checked again because `attach` can be called apart from `prepare`; the window is then
    // dropped without being added.
    if (scene_.hasLeft()) return false;
    const WindowRule rule = ruleOf(tag);
    if (rule.has(WindowRule::Scaled)) window->setScaleY(scene_.player().uiScale);
    if (rule.has(WindowRule::Stacked)) openViews_.push_back(tag);
    if (rule.has(WindowRule::MutesChat)) scene_.chat().setEnable(false);
    scene_.addChild(std::move(window), rule.z, tag);
    return true;
}

bool WindowStack::covers(Vec2 point) const {
    return std::ranges::any_of(openViews_, [&](WindowTag tag) {
        const Node* window = node(tag);
        const auto* popup = find<Popup>(tag);
        return (window && window->boundingBox().contains(point)) || (popup && popup->hides(scene_.toWindow(point)));
    });
}

void WindowStack::close(WindowTag tag) {
    remove(tag);
    // The info popup locks nothing, and comes and goes in the middle of other windows' business.
    if (tag != WindowTag::Info) unlockIfNoneIsOpen();
}

void WindowStack::dismiss(WindowTag tag) {
    remove(tag);
    // Unlocks without asking whether other windows are open, unlike `close`.
    scene_.locks().unlock();
}

void WindowStack::removeHeroForm(CloseMode mode) {
    remove(WindowTag::Info);
    remove(WindowTag::Minimap);
    scene_.drag().cancel();
    removePop(WindowTag::Shop);
    if (mode == CloseMode::SidePopups) {
        removePop(WindowTag::Hero);
        removePop(WindowTag::Bag);
    }
    // Walks a copy, since `remove` erases from `openViews_` and would invalidate the loop's
    // iterators.
    for (const WindowTag tag : std::vector(openViews_)) {
        if (givesWay(tag, mode)) remove(tag);
    }
    unlockIfNoneIsOpen();
}

void WindowStack::bringToFront(WindowTag tag) {
    for (const WindowTag open : openViews_) {
        if (Node* window = node(open)) window->setZ(open == tag ? kFrontWindowZ : kWindowZ);
    }
}

Node* WindowStack::node(WindowTag tag) const {
    return scene_.child(tag);
}

void WindowStack::remove(WindowTag tag) {
    const bool stacked = std::erase(openViews_, tag) > 0;
    if (stacked) scene_.drag().cancel();
    // Only a window that was really on the stack gives the chat back, so clearing a tag that is
    // not open changes nothing.
    if (stacked && ruleOf(tag).has(WindowRule::MutesChat)) scene_.chat().setEnable(true);
    scene_.removeChild(tag);
}

void WindowStack::removePop(WindowTag tag) {
    if (auto* window = find<WorldPopup>(tag)) window->removePop();
}

void WindowStack::unlockIfNoneIsOpen() {
    // Asks the whole table rather than `openViews_`, because prompts, the dialog and the minimap
    // are never stacked but still count as open.
    const bool anyOpen = std::ranges::any_of(
        windowRules(), [this](const WindowRule& rule) { return rule.tag != WindowTag::Info && isOpen(rule.tag); });
    if (!anyOpen && !scene_.locks().isSuspended()) scene_.locks().unlock();
}

}  // namespace velor
