#pragma once

#include "engine/nodes/node.h"

namespace velor {

class Font;
struct Glyph;

enum class TextAlign { Left, Centre, Right };

/// UTF-8 text in a bitmap font, anchored at its centre. Its size is valid as soon as the text is set, and 0 when the
/// text is empty. A character that the font lacks shows nothing.
class Label : public Node {
public:
    explicit Label(std::string_view fontName, std::string_view text = "");

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    /// Breaks lines between words at this unscaled width, which becomes the label's own. 0 breaks only at "\n".
    void setWrapWidth(float width);
    float wrapWidth() const { return wrapWidth_; }
    /// Of the lines within the label; left at first.
    void setAlign(TextAlign align);

    /// Scales the label down, if need be, to this width in its parent's space.
    void shrinkToWidth(float width);

protected:
    void draw(Renderer& renderer, const Paint& paint) override;

private:
    struct PlacedGlyph {
        const Glyph* glyph;
        Vec2 pen;  ///< at the top of its line, from the label's top left
    };

    void layOut();

    const Font* font_;
    std::string text_;
    std::vector<PlacedGlyph> glyphs_;
    float wrapWidth_ = 0;
    TextAlign align_ = TextAlign::Left;
};

}  // namespace velor
