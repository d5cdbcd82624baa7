/*
 * Turns the HUD's menus and the back key off and on by group. Locks are not counted: unlock()
 * works out what to give back from the windows that are open at that moment, so a window has to be
 * off the stack before its unlocking can free its side.
 */
#include "scene/input/input_locks.h"

#include <algorithm>

#include "scene/city.h"
#include "scene/windows/window_stack.h"
#include "scene/windows/window_table.h"

namespace velor {
namespace {

void setEnabled(std::initializer_list<Watch<Menu>> menus, bool enabled) {
    for (const Watch<Menu>& menu : menus) {
        // A menu that was never entered, or whose node is gone, is passed over.
        if (menu) menu->setEnabled(enabled);
    }
}

}  // namespace

void InputLocks::lock(InputGroup group) {
    scene_.setBackKeyEnabled(false);
    if (group != InputGroup::Right) setEnabled({menus.left}, false);
    if (group != InputGroup::Left) setEnabled({menus.right, menus.ring}, false);
}

void InputLocks::unlock() {
    const std::vector<WindowTag>& open = scene_.windows().openViews();
    scene_.setBackKeyEnabled(true);
    // With no window open both tests hold and both sides come back. One window on the right passes
    // only the first: the left menu returns, while the right menu and the ring stay off.
    if (std::ranges::all_of(open, standsOnTheRight)) setEnabled({menus.left}, true);
    if (std::ranges::none_of(open, standsOnTheRight)) setEnabled({menus.right, menus.ring}, true);
}

void InputLocks::setEnablePopup(bool enabled) {
    suspended_ = !enabled;
    scene_.setBackKeyEnabled(enabled);
    scene_.setTouchEnabled(enabled);
    setEnabled({menus.bottom, menus.left, menus.right, menus.ring}, enabled);
}

}  // namespace velor
