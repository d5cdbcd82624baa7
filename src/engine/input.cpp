/*
 * Routes touches and typed keys into the scene tree. A new finger is offered to the nodes topmost
 * first, inside the topmost modal if there is one; those that claim it become its followers and
 * get its later phases, and listening layers hear of it unless it was swallowed. Handlers can
 * remove nodes, cancel fingers or move the focus while an event runs, so the code copies state,
 * looks it up again and holds followers weakly. Typed text goes to the box in focus alone.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/nodes/edit_box.h"
#include "engine/nodes/layer.h"

namespace velor {
namespace {

/// Visits a tree in the reverse of its drawing order, until `visitor` returns true. Nothing below a node for which
/// `enters` is false is visited.
template <class Enters, class Visitor>
bool topmostFirst(Node& node, const Enters& enters, const Visitor& visitor) {
    if (!enters(node)) return false;
    const std::vector<Node*>& order = node.childrenInDrawOrder();
    auto next = order.rbegin();
    // Children with a z of 0 or more count as drawn over their parent, the rest under it. With z
    // values -1, 0 and 2 the order is 2, 0, the node itself, then -1.
    for (; next != order.rend() && (*next)->z() >= 0; ++next) {
        if (topmostFirst(**next, enters, visitor)) return true;
    }
    if (visitor(node)) return true;
    return std::any_of(next, order.rend(), [&](Node* child) { return topmostFirst(*child, enters, visitor); });
}

}  // namespace

void Input::touch(TouchPhase phase, FingerId id, Vec2 location) {
    if (phase == TouchPhase::Began) return begin(id, location);
    Finger* finger = findFinger(id);
    if (!finger) return;

    moveTo(finger->touch, location);
    // Copied, because a follower may cancel the touch and so remove the finger; the loop looks the
    // finger up again after each call for the same reason.
    const Touch touch = finger->touch;
    const bool swallowed = finger->swallowed;
    findListeners(&Layer::touchEnabled);
    for (std::size_t i = 0; finger && i < finger->followers.size(); ++i, finger = findFinger(id)) {
        const std::shared_ptr<Node> follower = finger->followers[i].lock();
        if (follower && follower->isRunning()) follower->followTouch(phase, touch);
    }
    if (phase != TouchPhase::Moved) std::erase_if(fingers_, [&](const Finger& down) { return down.id == id; });
    if (!swallowed) tellListeners(phase, touch);
}

void Input::begin(FingerId id, Vec2 location) {
    // A second Began for a finger that is still down first cancels the old touch, so its followers
    // are not left waiting and the id stays unique in fingers_.
    if (findFinger(id)) touch(TouchPhase::Cancelled, id, location);
    if (const EditBox* box = focus(); box && !box->covers(location)) setFocus(nullptr);

    Finger finger{id, {.index = lowestFreeIndex(), .serial = ++lastSerial_}, {}};
    moveTo(finger.touch, location);
    findListeners(&Layer::touchEnabled);
    Node* const modal = topmostModal();
    topmostFirst(
        modal ? *modal : scene_, [&](const Node& node) { return node.visible() && node.admitsTouchAt(location); },
        [&](Node& node) { return offer(node, finger); });
    // Neither the controls beside a modal nor the listening layers hear of a touch that it holds.
    if (modal) finger.swallowed = true;
    fingers_.push_back(finger);
    if (!finger.swallowed) tellListeners(TouchPhase::Began, finger.touch);
}

Node* Input::topmostModal() const {
    Node* modal = nullptr;
    topmostFirst(
        scene_, [](const Node& node) { return node.visible(); },
        [&](Node& node) {
            if (node.isModal()) modal = &node;
            return modal != nullptr;
        });
    return modal;
}

/// True when the search for controls ends at this node.
bool Input::offer(Node& node, Finger& finger) {
    // Swallow and Follow both make the node a follower, but only Swallow and Cover end the search.
    // Cover leaves the finger unswallowed, so outside a modal the listening layers still hear of
    // it.
    const TouchClaim claim = node.claimTouch(finger.touch);
    finger.swallowed = claim == TouchClaim::Swallow;
    if (finger.swallowed || claim == TouchClaim::Follow) finger.followers.push_back(node.weak_from_this());
    return finger.swallowed || claim == TouchClaim::Cover;
}

void Input::cancelTouches() {
    while (!fingers_.empty()) touch(TouchPhase::Cancelled, fingers_.back().id, fingers_.back().touch.location);
}

void Input::moveTo(Touch& touch, Vec2 location) const {
    touch.location = location;
    // Flips y to count from the top: in a window 600 high, 100 becomes 500.
    touch.inView = {location.x, windowSize_.y - location.y};
}

int Input::lowestFreeIndex() const {
    int index = 0;
    while (std::ranges::any_of(fingers_, [&](const Finger& finger) { return finger.touch.index == index; })) ++index;
    return index;
}

Input::Finger* Input::findFinger(FingerId id) {
    const auto found = std::ranges::find(fingers_, id, &Finger::id);
    return found == fingers_.end() ? nullptr : &*found;
}

void Input::findListeners(bool (Layer::*listens)() const) {
    listeners_.clear();
    topmostFirst(
        scene_, [](const Node&) { return true; },
        [&](Node& node) {
            if (auto* layer = dynamic_cast<Layer*>(&node); layer && (layer->*listens)()) listeners_.push_back(layer);
            return false;
        });
}

void Input::tellListeners(TouchPhase phase, const Touch& touch) {
    const Touches touches(&touch, 1);
    // A listener that an earlier one removed is still in memory: the frame has not ended.
    for (Layer* layer : listeners_) {
        // Asked again at this moment, as an earlier handler may have removed the layer or switched
        // off its touches.
        if (!layer->isRunning() || !layer->touchEnabled()) continue;
        switch (phase) {
            case TouchPhase::Began: layer->onTouchesBegan(touches); break;
            case TouchPhase::Moved: layer->onTouchesMoved(touches); break;
            case TouchPhase::Ended: layer->onTouchesEnded(touches); break;
            case TouchPhase::Cancelled: layer->onTouchesCancelled(touches); break;
        }
    }
}

void Input::back() {
    if (focus()) return setFocus(nullptr);
    findListeners(&Layer::backKeyEnabled);
    for (Layer* layer : listeners_) {
        if (layer->isRunning() && layer->backKeyEnabled()) layer->onBackKey();
    }
}

void Input::type(std::string_view text) {
    if (EditBox* box = focus()) box->insert(text);
}

void Input::backspace() {
    if (EditBox* box = focus()) box->eraseLast();
}

void Input::enter() {
    // Kept before the focus goes. onEnded therefore runs before onReturn and may take the box out
    // of the scene, hence the check below.
    EditBox* box = focus();
    setFocus(nullptr);
    if (box && box->isRunning()) box->notify(box->onReturn);
}

EditBox* Input::focus() const {
    return focus_ && focus_->isRunning() ? focus_.get() : nullptr;
}

void Input::setFocus(EditBox* box) {
    EditBox* former = focus();
    if (box == former) return;
    // Cleared before the callbacks, so that focus() no longer returns the former box while they
    // run.
    focus_ = nullptr;
    if (former) {
        former->refresh();
        former->notify(former->onEnded);
    }
    // Tested only now, since onEnded may have taken the new box out of the scene.
    if (box && box->isRunning()) {
        focus_ = box;
        box->refresh();
        box->notify(box->onBegan);
    }
}

}  // namespace velor
