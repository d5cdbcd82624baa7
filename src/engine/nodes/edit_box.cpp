/*
 * Edits one line of text that is shown through a child label, with the stage's input focus
 * deciding whether the box is being edited. A release inside the box takes the focus; insert() and
 * eraseLast() then change text_ and go through edited(), which updates the label before it calls
 * onChanged. The setters call refresh() alone.
 */
#include "engine/nodes/edit_box.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/font.h"
#include "engine/input.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"
#include "engine/strings.h"

namespace velor {
namespace {

constexpr float kPadding = 8;
constexpr float kCaretWidth = 1.5f;
constexpr float kCaretBlinkSeconds = 1;
constexpr Color kInk{0, 0, 0};
constexpr Color kPlaceholderInk{120, 112, 100};

std::string dotsFor(std::string_view text) {
    std::string dots;
    for (; !text.empty(); takeCodePoint(text)) dots += "•";
    return dots;
}

bool isControl(char byte) {
    // The cast matters where char is signed: bytes of multi-byte characters would otherwise be
    // negative and count as control bytes.
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

}  // namespace

EditBox::EditBox(std::string_view frameName, Vec2 size, float fontSize)
    : NineSlice(frameName, size), label_(&add<Label>({.anchor = anchor::kLeft}, kFontName)) {
    // A font of size 36 with 18 asked for gives a scale of 0.5.
    if (const Font* font = Stage::current().assets().font(kFontName)) textScale_ = fontSize / font->size();
    refresh();
}

void EditBox::setText(std::string_view text) {
    text_ = text;
    refresh();
}

void EditBox::setPlaceholder(std::string_view placeholder) {
    placeholder_ = placeholder;
    refresh();
}

void EditBox::setMasked(bool masked) {
    masked_ = masked;
    refresh();
}

void EditBox::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled && isEditing()) Stage::current().input().setFocus(nullptr);
}

bool EditBox::isEditing() const {
    return Stage::current().input().focus() == this;
}

TouchClaim EditBox::claimTouch(const Touch& touch) {
    // On or off, a box that is shown keeps its touches from what lies beneath.
    return covers(touch.location) ? TouchClaim::Swallow : TouchClaim::None;
}

void EditBox::followTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Ended && enabled_ && covers(touch.location)) Stage::current().input().setFocus(this);
}

void EditBox::insert(std::string_view typed) {
    std::string line(typed);
    std::erase_if(line, isControl);
    text_ = cutUtf8(text_ + line, maxBytes_);
    edited();
}

void EditBox::eraseLast() {
    if (text_.empty()) return;
    // One byte less leaves no room for the last character, even if it takes several bytes.
    text_ = cutUtf8(text_, text_.size() - 1);
    edited();
}

void EditBox::edited() {
    refresh();
    // Comes last, since the handler may remove the box.
    notify(onChanged);
}

void EditBox::notify(const std::function<void()>& handler) {
    // A copy, since the handler may replace itself.
    if (const std::function<void()> copy = handler) copy();
}

void EditBox::refresh() {
    label_->setText(text_.empty() ? placeholder_ : masked_ ? dotsFor(text_) : text_);
    label_->setColor(text_.empty() ? kPlaceholderInk : kInk);
    label_->setPosition({kPadding, size().y / 2});
    // Resets the scale first, because shrinkToWidth() never enlarges: short text would otherwise
    // stay as small as the long text before it.
    label_->setScale(textScale_);
    label_->shrinkToWidth(size().x - 2 * kPadding);
    // Restarts the blink, so the caret shows right after a change.
    caretAge_ = 0;
    setAnimating(isEditing());
}

void EditBox::draw(Renderer& renderer, const Paint& paint) {
    NineSlice::draw(renderer, paint);
    // The caret shows in the first half of the cycle: an age of 1.3 is lit, 1.7 is not.
    if (!isEditing() || std::fmod(caretAge_, kCaretBlinkSeconds) > kCaretBlinkSeconds / 2) return;
    const float x = text_.empty() ? kPadding - kCaretWidth : label_->boundingBox().right() + kCaretWidth;
    renderer.fill(Rect::around({x, size().y / 2}, {kCaretWidth, size().y * 0.6f}),
                  {paint.transform, Tint::of(kInk, paint.tint.a)});
}

}  // namespace velor
