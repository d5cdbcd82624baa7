#pragma once

#include <unordered_map>
#include <unordered_set>

#include "engine/formats/font_data.h"

namespace velor {

struct Texture;

/// Measures are in points.
struct Glyph {
    Rect box;  ///< from the pen at the top of the line, y upward
    Rect uv;
    float advance = 0;
};

/// A loaded bitmap font, measured in points.
class Font {
public:
    Font(const FontData& data, Texture& texture);

    /// Null for a character that the font lacks.
    const Glyph* glyph(char32_t code) const;
    /// Logs the character, once. Typed names may hold any, so this is no missing asset.
    void noteLacking(char32_t code) const;
    Texture& texture() const { return texture_; }
    float size() const { return size_; }
    float lineHeight() const { return lineHeight_; }

private:
    Texture& texture_;
    float size_;
    float lineHeight_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    mutable std::unordered_set<char32_t> lacking_;
};

}  // namespace velor
