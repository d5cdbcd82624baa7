/*
 * Lays text out into glyphs with pen positions whenever the text, wrap width or alignment changes,
 * so that drawing only walks a finished list. layOut() calls takeLine() until the text is used up,
 * places the glyphs by the spare width of their line, and sets the node's size from the result.
 */
#include "engine/nodes/label.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/font.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"
#include "engine/strings.h"

namespace velor {
namespace {

struct Line {
    std::string_view text;
    float width = 0;
};

/// Takes the first line off `text`: up to a line break, or to the last space that keeps it within `wrapWidth`. A word
/// too long for any line is broken where it must be.
Line takeLine(std::string_view& text, const Font& font, float wrapWidth) {
    const std::string_view whole = text;
    Line line{whole.substr(0, 0)};
    std::optional<Line> beforeSpace;
    while (!text.empty()) {
        const char32_t code = takeCodePoint(text);
        if (code == '\n') return line;
        // Remembers the line as it was before the space, so the space is left out if the line
        // breaks here.
        if (code == ' ') beforeSpace = line;

        const Glyph* glyph = font.glyph(code);
        const float width = line.width + (glyph ? glyph->advance : 0);
        // The first character of a line is accepted however wide it is, so every call uses up some
        // text and the loops over it end.
        if (wrapWidth > 0 && width > wrapWidth && !line.text.empty()) {
            // The 1 skips the space itself. With glyphs 10 wide and a wrap width of 40, "ab cd"
            // gives "ab" and leaves "cd".
            text = whole.substr(beforeSpace ? beforeSpace->text.size() + 1 : line.text.size());
            return beforeSpace.value_or(line);
        }
        line = {whole.substr(0, whole.size() - text.size()), width};
    }
    return line;
}

/// The width of the widest line of the text, unwrapped.
float widestLine(std::string_view text, const Font& font) {
    float width = 0;
    while (!text.empty()) width = std::max(width, takeLine(text, font, 0).width);
    return width;
}

float shareOfSpareWidth(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5f : 1;
}

}  // namespace

Label::Label(std::string_view fontName, std::string_view text) : font_(Stage::current().assets().font(fontName)) {
    setAnchor(anchor::kCentre);
    setText(text);
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setWrapWidth(float width) {
    wrapWidth_ = width;
    layOut();
}

void Label::setAlign(TextAlign align) {
    align_ = align;
    layOut();
}

void Label::shrinkToWidth(float width) {
    const float shown = size().x * std::abs(scale().x);
    // Text shown 200 wide with a limit of 100 has its scale halved; narrower text is left alone.
    if (shown > width) setScale(scale() * (width / shown));
}

void Label::layOut() {
    glyphs_.clear();
    setSize({0, 0});
    if (!font_ || text_.empty()) return;

    const float width = wrapWidth_ > 0 ? wrapWidth_ : widestLine(text_, *font_);
    int lineCount = 0;
    // A line break at the very end adds no empty line.
    for (std::string_view rest = text_; !rest.empty(); ++lineCount) {
        Line line = takeLine(rest, *font_, wrapWidth_);
        // In a width of 100, a centred line of 60 starts at 20.
        Vec2 pen{(width - line.width) * shareOfSpareWidth(align_),
                 -font_->lineHeight() * static_cast<float>(lineCount)};
        while (!line.text.empty()) {
            const char32_t code = takeCodePoint(line.text);
            if (const Glyph* glyph = font_->glyph(code)) {
                glyphs_.push_back({glyph, pen});
                pen.x += glyph->advance;
            } else {
                font_->noteLacking(code);
            }
        }
    }
    setSize({width, font_->lineHeight() * static_cast<float>(lineCount)});
}

void Label::draw(Renderer& renderer, const Paint& paint) {
    // Pens run down from the top, while the node's own space starts at the bottom.
    const Vec2 topLeft{0, size().y};
    for (const auto& [glyph, pen] : glyphs_) {
        renderer.quad(font_->texture(), {topLeft + pen + glyph->box.origin, glyph->box.size}, glyph->uv, paint);
    }
}

}  // namespace velor
