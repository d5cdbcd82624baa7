/*
 * Builds labels, buttons and switches that keep their text and touch area in proportion. The free
 * functions fill in what a placement leaves out and wrap text by the parent's measure. Button
 * refits its caption after each change of text or scale, and CheckBox restores its stretched touch
 * box after each change of picture. ChoiceGroup marks the chosen item by disabling it and enabling
 * the others.
 */
#include "core/widgets/controls.h"

#include <algorithm>
#include <utility>

namespace velor {

Label& addLabel(Node& parent, Placement placement, std::string_view text, std::string_view fontName) {
    if (!placement.scale) placement.scale = font::kScale;
    return parent.add<Label>(placement, fontName, text);
}

Label& addParagraph(Node& parent, Placement placement, std::string_view text, float width) {
    if (!placement.anchor) placement.anchor = anchor::kTopLeft;
    Label& label = addLabel(parent, placement, text);
    // The wrap width counts in the label's own unscaled points: 200 points of the parent at scale
    // 0.5 make 400 here.
    label.setWrapWidth(width / label.scale().x);
    return label;
}

void fitParagraph(Label& label, float width, float height) {
    constexpr float kSmallestScale = 0.3f;
    constexpr float kShrink = 0.95f;
    // Each round takes 5% off the scale and wraps anew, since smaller letters fit more words on a
    // line. The loop ends at the first scale of 0.3 or less even if the text is still too high, so
    // a long text can overflow.
    for (float scale = label.scale().x;; scale *= kShrink) {
        label.setScale(scale);
        label.setWrapWidth(width / scale);
        if (label.size().y * scale <= height || scale <= kSmallestScale) return;
    }
}

Menu& addMenu(Node& parent, int z, Tag tag) {
    return parent.add<Menu>({.at = {0, 0}, .z = z, .tag = tag});
}

Button::Button(std::string_view caption, Callback callback, const ButtonLook& look)
    : MenuItem(look.frame, look.disabledFrame, std::move(callback)),
      caption_(addLabel(*this, {.at = look.captionAt, .z = 20}, caption)),
      captionWidth_(look.captionWidth),
      captionScale_(look.captionScale) {
    fitCaption();
}

void Button::setCaption(std::string_view text) {
    caption_.setText(text);
    fitCaption();
}

Button& Button::setCaptionScale(float scale) {
    captionScale_ = scale;
    fitCaption();
    return *this;
}

Button& Button::setCaptionColor(Color color) {
    caption_.setColor(color);
    return *this;
}

void Button::fitCaption() {
    // Back to the full scale first, so that a short caption regains its size after a long one was
    // shrunk.
    caption_.setScale(captionScale_);
    caption_.shrinkToWidth(captionWidth_);
}

CheckBox::CheckBox(bool checked, std::function<void(bool)> onToggled) {
    setChecked(checked);
    setCallback([this, onToggled = std::move(onToggled)] {
        setChecked(!checked_);
        onToggled(checked_);
    });
}

void CheckBox::setChecked(bool checked) {
    checked_ = checked;
    setNormalFrame(checked ? "checkbox_on.png" : "checkbox_off.png");
    stretch();
}

void CheckBox::reachOver(const Node& caption) {
    const Rect words = caption.localBox();
    // The reach only grows, so a second, shorter caption does not narrow the box.
    reach_ = std::max(reach_, toLocal(caption.toWindow({words.right(), words.bottom()})).x);
    stretch();
}

void CheckBox::stretch() {
    const Vec2 picture = size();
    if (reach_ <= picture.x) return;
    // With a picture 30 wide and a reach of 120, the anchor below becomes 0.125, which is still 15
    // points from the left edge.
    setSize({reach_, picture.y});
    // The anchor stays at the picture's centre, so that the picture does not move.
    setAnchor({picture.x / 2 / reach_, anchor().y});
}

void ChoiceGroup::choose(int index) const {
    int position = 0;
    for (MenuItem* item : items_) item->setEnabled(position++ != index);
}

void ChoiceGroup::choose(const MenuItem& item) const {
    for (MenuItem* other : items_) other->setEnabled(other != &item);
}

}  // namespace velor
