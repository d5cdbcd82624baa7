#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace velor {

/// Measures are in the image's pixels.
struct GlyphData {
    char32_t code = 0;
    Rect pixels;        ///< where it lies in the image, from the image's top left
    Vec2 offset{0, 0};  ///< from the pen at the top of the line to the picture's top left, y downward
    float advance = 0;
};

/// A bitmap font: the usual text form of ".fnt" files, with a density added.
struct FontData {
    std::string image;  ///< file name, in the font's own folder
    Vec2 imageSize{0, 0};
    float density = 1;     ///< pixels per point
    float fontSize = 0;    ///< in pixels
    float lineHeight = 0;  ///< in pixels
    std::vector<GlyphData> glyphs;
};

std::string encodeFont(const FontData& font);
std::optional<FontData> decodeFont(std::string_view text);

}  // namespace velor
