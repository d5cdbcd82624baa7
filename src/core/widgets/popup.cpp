/*
 * Gives windows their frame, their entrance and exit, and the calls that fill them. A window first
 * picks a frame: setWindow and the panels built on it draw it on the window itself, while popIn
 * turns the window into a mask and hangs the frame below it as body_. The content calls then place
 * their nodes in body(), and buttons, tabs and check boxes share the menu that menu() makes on
 * first need. The frame therefore has to come before the content. slideOut and popOut switch the
 * controls off, drop running acts and call back at the end.
 */
#include "core/widgets/popup.h"

#include <algorithm>
#include <utility>

#include "core/game_layer.h"
#include "core/gameplay_delegate.h"
#include "core/player_class.h"
#include "engine/nodes/edit_box.h"
#include "engine/nodes/table_view.h"
#include "platform/bridge.h"

namespace velor {
namespace {

constexpr int kMenuZ = 50;
constexpr int kTitleZ = 100;
constexpr float kSlideSeconds = 0.15f;

// The spring of a dialog's frame: a long swing from below the screen to a peak, and a short one to its rest.
constexpr Vec2 kBelowScreen{400, -240};
constexpr Vec2 kPeak{400, 300};
constexpr float kPeakScale = 1.3f;
// The two swings last 0.4 seconds together, so the mask, at 0.35, is fully there just before the
// frame rests.
constexpr float kLongSwingSeconds = 0.3f;
constexpr float kShortSwingSeconds = 0.1f;
constexpr float kMaskSeconds = 0.35f;

/// Has the host's banner hidden when it is removed with its window.
class BannerRemover : public Node {
public:
    explicit BannerRemover(Bridge& bridge) : bridge_(bridge) {}

private:
    void onRemoved() override { bridge_.removeAds(); }

    Bridge& bridge_;
};

// Walks down through plain nodes, such as a dialog's frame, to find controls nested at any depth.
// It stops at a menu or edit box, which it switches as a whole, and at an inner popup or table,
// which it leaves untouched with all that lies below them.
void enableControlsBelow(const Node& parent, bool enabled) {
    for (const auto& child : parent.children()) {
        if (auto* menu = dynamic_cast<Menu*>(child.get())) {
            menu->setEnabled(enabled);
        } else if (auto* box = dynamic_cast<EditBox*>(child.get())) {
            box->setEnabled(enabled);
        } else if (!dynamic_cast<Popup*>(child.get()) && !dynamic_cast<TableView*>(child.get())) {
            enableControlsBelow(*child, enabled);
        }
    }
}

}  // namespace

Popup::Popup(GameplayDelegate& game, PlayerClass& player) : game_(game), player_(player) {}

void Popup::setEnable(bool enabled) {
    enableControlsBelow(*this, enabled);
}

bool Popup::hides(Vec2 inWindow) const {
    // An invisible window hides nothing, whatever the popups inside it cover.
    if (!visible()) return false;
    if (frameCovers(inWindow)) return true;
    return std::ranges::any_of(children(), [inWindow](const std::shared_ptr<Node>& child) {
        // Only direct children are asked, but each asks its own in turn, so a chain of nested
        // popups is followed to its end.
        const auto* inner = dynamic_cast<const Popup*>(child.get());
        return inner && inner->hides(inWindow);
    });
}

TouchClaim Popup::claimTouch(const Touch& touch) {
    return frameCovers(touch.location) ? TouchClaim::Cover : TouchClaim::None;
}

const std::string& Popup::text(Text id) const {
    return game_.getText(id);
}

const std::string& Popup::text(int id) const {
    return game_.getText(id);
}

// Gives a view and not a copy: of the table's string or of the caller's text. The caller's text
// must therefore last until the receiving call is done with it.
std::string_view Popup::resolve(const Wording& wording) const {
    const Text* id = std::get_if<Text>(&wording);
    return id ? std::string_view(text(*id)) : std::get<std::string_view>(wording);
}

void Popup::setWindow(std::string_view frameName, Vec2 size, Vec2 at) {
    setFrame(frameName);
    setSize(size);
    setPosition(at);
}

void Popup::setSidePanel(Side side) {
    // Half of 266 is 133, so the left panel spans x from 34 to 300 and the right one from 500 to
    // 766, mirrored about x = 400.
    setWindow("formsarun2.png", {266, 480}, {side == Side::Left ? 167 : 633, 240});
    addOrnaments(side);
}

void Popup::setWidePanel() {
    // Spans x from 34 to 500, with the same left edge as the left side panel.
    setWindow("formsarun1.png", {466, 480}, {267, 240});
    addOrnaments(Side::Left);
}

void Popup::setWideDialog(Wording title, Callback closePressed) {
    setWindow("widedialog.png", {600, 350}, kDesignCentre);
    addLabel({.at = {22, 333}, .z = 2, .anchor = anchor::kLeft}, title);
    addCloseButton({585, 332}, std::move(closePressed));
}

void Popup::addOrnaments(Side side) {
    // The ornament is centred 13 points outside the frame: at x = -13 on the left, or at 279 on
    // the right of a panel 266 wide, where it is also mirrored.
    Sprite& edge = addSprite({.at = {side == Side::Left ? -13 : size().x + 13, 240}}, "formsarun2_iphone.png");
    if (side == Side::Right) edge.setScaleX(-1);

    // A tall screen squeezes the panel; these fill the gaps above and below it.
    if (player_.uiScale < 1) {
        addSprite({.at = {size().x / 2, 494}, .scale = 0.68f}, "formsarun2_ipad2.png");
        addSprite({.at = {size().x / 2, 0}}, "formsarun2_ipad1.png");
    }
}

void Popup::popIn(float restScale) {
    popIn("formsarun3.png", Vec2(restScale));
}

Sprite& Popup::popIn(std::string_view frameName, Vec2 restScale) {
    // From here on the window itself is the mask, and starts out transparent.
    setWindow("bgmask.png", kDesignSize, kDesignCentre);
    setOpacity(0);
    run(act::fadeTo(kMaskSeconds, 255));

    auto& frame = add<Sprite>({.at = kBelowScreen, .z = 5, .scale = 0.0f}, frameName);
    // Content goes into the frame from now on. Anything added earlier stays on the mask and does
    // not move with the spring.
    body_ = &frame;
    // The scale and the move run side by side with the same timing. For a rest scale of 0.8 the
    // frame grows to 1.04 at the peak and settles back to 0.8.
    body_->run(act::sequence(act::scaleTo(kLongSwingSeconds, kPeakScale * restScale),
                             act::scaleTo(kShortSwingSeconds, restScale)));
    body_->run(act::sequence(act::moveTo(kLongSwingSeconds, kPeak), act::moveTo(kShortSwingSeconds, kDesignCentre)));
    return frame;
}

void Popup::popOut(Callback closed) {
    setEnable(false);
    stopActs();
    run(act::fadeTo(kMaskSeconds, 0));

    // Ends a spring that is still under way, so that two moves do not pull at the frame. This
    // needs an earlier popIn: without one, body_ is the window itself, and the fade just started
    // would be stopped here.
    body_->stopActs();
    body_->run(act::sequence(act::scaleTo(kShortSwingSeconds, kPeakScale), act::scaleTo(kLongSwingSeconds, 0.0f)));
    // The callback hangs on the move, which ends after 0.4 seconds, when the mask has already
    // faded out.
    body_->run(act::sequence(act::moveTo(kShortSwingSeconds, kPeak), act::moveTo(kLongSwingSeconds, kBelowScreen),
                             act::call(std::move(closed))));
}

void Popup::slideIn() {
    // The place to fly to is wherever the window stands now, so the frame must be set before this
    // call.
    const Vec2 target = position();
    setPosition(kOffScreen);
    run(act::moveTo(kSlideSeconds, target));
}

void Popup::slideOut(Callback closed, Vec2 to) {
    setEnable(false);
    // A slideIn still under way is dropped, and the window leaves from where it has got to.
    stopActs();
    run(act::sequence(act::moveTo(kSlideSeconds, to), act::call(std::move(closed))));
}

void Popup::showBanner(Banner place) {
    Bridge& bridge = game_.bridge();
    if (player_.showBannerAds) place == Banner::Dialog ? bridge.addAds2() : bridge.addAds();
    // Added even when no banner was asked for, so the host is told to remove its ads in either
    // case.
    add<BannerRemover>({}, bridge);
}

Menu& Popup::menu() {
    // Made in the body of this moment, so a button added before popIn would leave the menu on the
    // mask.
    if (!menu_) menu_ = addMenu(body(), kMenuZ);
    return *menu_;
}

Sprite& Popup::addSprite(const Placement& placement, std::string_view frameName) {
    return body().add<Sprite>(placement, frameName);
}

Label& Popup::addLabel(const Placement& placement, Wording wording) {
    return velor::addLabel(body(), placement, resolve(wording));
}

Label& Popup::addNumber(const Placement& placement, std::string_view figure) {
    return velor::addLabel(body(), placement, figure, font::kNumber);
}

Label& Popup::addParagraph(const Placement& placement, Wording wording, float width) {
    return velor::addParagraph(body(), placement, resolve(wording), width);
}

Label& Popup::addTitle(Wording wording, float drop) {
    constexpr float kRoomForCloseButton = 28;
    const Vec2 frame = body().size();
    Label& title = addLabel({.at = {frame.x / 2, frame.y - drop}, .z = kTitleZ}, wording);
    // Keeps 28 points free on both sides: a frame 266 wide leaves 210 for the title.
    title.shrinkToWidth(frame.x - 2 * kRoomForCloseButton);
    return title;
}

Button& Popup::addButton(const Placement& placement, Wording caption, Callback pressed, const ButtonLook& look) {
    return menu().add<Button>(placement, resolve(caption), std::move(pressed), look);
}

MenuItem& Popup::addIconButton(const Placement& placement, std::string_view frameName, Callback pressed) {
    return menu().add<MenuItem>(placement, frameName, std::move(pressed));
}

MenuItem& Popup::addIconButton(const Placement& placement, std::string_view frameName, std::string_view disabledFrame,
                               Callback pressed) {
    return menu().add<MenuItem>(placement, frameName, disabledFrame, std::move(pressed));
}

MenuItem& Popup::addCloseButton(Callback pressed) {
    // In a frame of 266 x 480 the cross is centred on (256, 465).
    return addCloseButton(body().size() - Vec2{10, 15}, std::move(pressed));
}

MenuItem& Popup::addCloseButton(Vec2 at, Callback pressed) {
    return addIconButton({.at = at}, "close.png", std::move(pressed));
}

Button& Popup::addTab(ChoiceGroup& tabs, const Placement& placement, Wording caption, Callback pressed) {
    // The tab starts without a callback, because the callback needs the finished tab to choose it.
    // It also holds the group by reference, so the group must outlive the tab's use.
    Button& tab = tabs.add(addButton(placement, caption, {}, look::kTab));
    tab.setCallback([&tabs, &tab, pressed = std::move(pressed)] {
        tabs.choose(tab);
        pressed();
    });
    return tab;
}

CheckBox& Popup::addCheckBox(const Placement& placement, bool checked, std::function<void(bool)> toggled) {
    return menu().add<CheckBox>(placement, checked, std::move(toggled));
}

EditBox& Popup::addEditBox(const Placement& placement, Wording placeholder) {
    auto& box = body().add<EditBox>(placement, "mvtxt.png", Vec2{200, 32});
    box.setPlaceholder(resolve(placeholder));
    // The box owns this handler, so the reference to the box holds for as long as the handler can
    // run.
    box.onBegan = [&box] { box.setText(""); };
    return box;
}

}  // namespace velor
