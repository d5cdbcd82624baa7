/*
 * Writes and reads the text form of a bitmap font. Reading wraps a line in a Record, whose first
 * word decides which part of FontData the named values go to. Lines may come in any order, and
 * unknown kinds are ignored; what matters is that the required values are there at the end.
 */
#include "engine/formats/font_data.h"

#include <fmt/format.h>

#include "engine/numbers.h"
#include "engine/strings.h"

namespace velor {
namespace {

/// One line of the file: a word, then `name=value` pairs.
class Record {
public:
    // The words are views into the line, so its text must outlive the record.
    explicit Record(std::string_view line) : words_(split(trimmed(line), ' ')) {}

    // Needs at least one word, so split must give a piece even for a blank line.
    std::string_view kind() const { return words_.front(); }

    std::string_view text(std::string_view name) const {
        for (std::string_view word : words_) {
            // The '=' must follow the name directly, or "x" would also match "xoffset=3".
            if (!word.starts_with(name) || !word.substr(name.size()).starts_with('=')) continue;
            word.remove_prefix(name.size() + 1);
            // Takes off the quotes: file="a.png" gives a.png.
            return word.size() >= 2 && word.starts_with('"') ? word.substr(1, word.size() - 2) : word;
        }
        return {};
    }

    float number(std::string_view name, float otherwise = 0) const {
        return parseFloat(text(name)).value_or(otherwise);
    }
    Vec2 pair(std::string_view x, std::string_view y) const { return {number(x), number(y)}; }

private:
    std::vector<std::string_view> words_;
};

}  // namespace

std::string encodeFont(const FontData& font) {
    std::string text = fmt::format(
        "info size={} density={}\ncommon lineHeight={} scaleW={} scaleH={} pages=1\npage id=0 file=\"{}\"\n"
        "chars count={}\n",
        font.fontSize, font.density, font.lineHeight, font.imageSize.x, font.imageSize.y, font.image,
        font.glyphs.size());
    for (const GlyphData& glyph : font.glyphs) {
        // The cast makes fmt write the code as a decimal number.
        text += fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={}\n",
                            static_cast<unsigned>(glyph.code), glyph.pixels.origin.x, glyph.pixels.origin.y,
                            glyph.pixels.size.x, glyph.pixels.size.y, glyph.offset.x, glyph.offset.y, glyph.advance);
    }
    return text;
}

std::optional<FontData> decodeFont(std::string_view text) {
    FontData font;
    for (const std::string_view line : split(text, '\n')) {
        const Record record(line);
        if (record.kind() == "char") {
            // A float holds whole numbers exactly up to 16777216, so character codes, at most
            // 1114111, survive being read as one.
            font.glyphs.push_back({static_cast<char32_t>(toInt(record.number("id"))),
                                   {record.pair("x", "y"), record.pair("width", "height")},
                                   record.pair("xoffset", "yoffset"),
                                   record.number("xadvance")});
        } else if (record.kind() == "info") {
            font.fontSize = record.number("size");
            // A file without a density counts one pixel as one point.
            font.density = record.number("density", 1);
        } else if (record.kind() == "common") {
            font.lineHeight = record.number("lineHeight");
            font.imageSize = record.pair("scaleW", "scaleH");
        } else if (record.kind() == "page") {
            font.image = record.text("file");
        }
    }
    // Font divides by the density, so zero must not get through. Values that no line gave still
    // have their zero or empty defaults and fail here; a font without glyphs passes.
    const bool whole = !font.image.empty() && font.imageSize.x > 0 && font.imageSize.y > 0 && font.density > 0 &&
                       font.lineHeight > 0 && font.fontSize > 0;
    return whole ? std::optional(std::move(font)) : std::nullopt;
}

}  // namespace velor
