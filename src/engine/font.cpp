/*
 * Turns a font's pixel measures into points once, on loading, so that lookups hand out finished
 * glyphs with their texture coordinates.
 */
#include "engine/font.h"

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/render/texture_coordinates.h"

namespace velor {

Font::Font(const FontData& data, Texture& texture)
    : texture_(texture), size_(data.fontSize / data.density), lineHeight_(data.lineHeight / data.density) {
    for (const GlyphData& glyph : data.glyphs) {
        // The data's y runs downward and the box's upward. An offset of 4 and a height of 10 put
        // the lower edge at -14, or -7 points at density 2.
        const Vec2 lowerLeft{glyph.offset.x, -glyph.offset.y - glyph.pixels.size.y};
        glyphs_[glyph.code] = {{lowerLeft / data.density, glyph.pixels.size / data.density},
                               textureCoordinates(glyph.pixels, data.imageSize),
                               glyph.advance / data.density};
    }
}

const Glyph* Font::glyph(char32_t code) const {
    const auto found = glyphs_.find(code);
    return found == glyphs_.end() ? nullptr : &found->second;
}

void Font::noteLacking(char32_t code) const {
    if (lacking_.insert(code).second) logText("no glyph U+%04X in %s", code, texture_.path);
}

}  // namespace velor
