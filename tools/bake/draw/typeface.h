#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace velor {

/// A font file of the machine, read as plain outlines: no hinting and no font matching, so every machine draws alike.
/// y points down from the baseline.
class Typeface {
public:
    /// `name` is the file's name without ".ttf": "NotoSans-Bold".
    explicit Typeface(std::string_view name);

    bool loaded() const { return face_ != nullptr; }
    bool has(char32_t letter) const;

    struct Lettering {
        std::string outline;  ///< SVG path data.
        double width = 0;
    };
    /// The letters set in a row from the origin, `size` to the em, with `spacing` added between them.
    Lettering set(std::u32string_view letters, double size, double spacing = 0) const;

private:
    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> library_{nullptr, FT_Done_FreeType};
    std::unique_ptr<FT_FaceRec_, FT_Error (*)(FT_Face)> face_{nullptr, FT_Done_Face};
};

/// The code points of UTF-8 text.
std::u32string lettersOf(std::string_view text);

}  // namespace velor
