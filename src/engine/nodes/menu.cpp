/*
 * Turns touches on a menu into presses and callbacks of its items. claimTouch() and followTouch()
 * both ask hitAt() what lies under the finger, and press() keeps the menu's pressed_ and the
 * item's own flag in step. The item's draw() reads that flag to shade its picture.
 */
#include "engine/nodes/menu.h"

#include "engine/render/paint.h"

namespace velor {
namespace {

constexpr Tint kPressedShade{190, 190, 190, 255};

}  // namespace

MenuItem::MenuItem() : normal_(addPicture()), disabled_(addPicture()) {
    setAnchor(anchor::kCentre);
}

MenuItem::MenuItem(std::string_view normalFrame, Callback callback) : MenuItem(normalFrame, "", std::move(callback)) {}

MenuItem::MenuItem(std::string_view normalFrame, std::string_view disabledFrame, Callback callback) : MenuItem() {
    setNormalFrame(normalFrame);
    setDisabledFrame(disabledFrame);
    setCallback(std::move(callback));
}

Sprite* MenuItem::addPicture() {
    const auto picture = std::make_shared<Sprite>();
    picture->setAnchor(anchor::kBottomLeft);
    addPart(picture);
    return picture.get();
}

void MenuItem::setNormalFrame(std::string_view frameName) {
    normal_->setFrame(frameName);
    setSize(normal_->size());
}

Sprite& MenuItem::shownPicture() const {
    // Falls back to the normal picture when the disabled one has no frame.
    if (!enabled_) return disabled_->frame() ? *disabled_ : *normal_;
    return *normal_;
}

void MenuItem::activate() {
    // A copy, since the callback may replace itself.
    if (const Callback callback = callback_) callback();
}

void MenuItem::draw(Renderer& renderer, const Paint& paint) {
    const bool shaded = pressed_ && enabled_;
    shownPicture().visit(renderer, {paint.transform, shaded ? paint.tint * kPressedShade : paint.tint});
}

Menu::Menu() {
    setPosition(size() * 0.5f);
}

TouchClaim Menu::claimTouch(const Touch& touch) {
    const Hit hit = hitAt(touch.location);
    if (!hit.shown) return TouchClaim::None;
    // A button that is shown takes its touch even while it is off, so that nothing beneath acts on it.
    press(hit.item);
    return TouchClaim::Swallow;
}

void Menu::followTouch(TouchPhase phase, const Touch& touch) {
    MenuItem* item = hitAt(touch.location).item;
    // Sliding off an item releases it and sliding onto another presses that one. On an end or a
    // cancel the press is cleared before activate() runs the callback.
    press(phase == TouchPhase::Moved ? item : nullptr);
    if (phase == TouchPhase::Ended && item) item->activate();
}

Menu::Hit Menu::hitAt(Vec2 inWindow) const {
    // A hidden ancestor, or one that does not admit the point, blocks the whole menu.
    for (const Node* above = this; above; above = above->parent()) {
        if (!above->visible() || !above->admitsTouchAt(inWindow)) return {};
    }
    Hit hit;
    for (Node* node : childrenInDrawOrder()) {
        auto* item = dynamic_cast<MenuItem*>(node);
        if (!item || !item->visible() || !item->covers(inWindow)) continue;
        // A disabled item marks the hit as shown, but the search goes on for an enabled one that
        // overlaps it.
        hit.shown = true;
        if (enabled_ && item->enabled()) {
            hit.item = item;
            break;
        }
    }
    return hit;
}

void Menu::press(MenuItem* item) {
    // The old flag is cleared first, so pressing the same item again leaves it pressed.
    if (pressed_) pressed_->pressed_ = false;
    pressed_ = item;
    if (item) item->pressed_ = true;
}

}  // namespace velor
