/*
 * Turns letters into SVG path data with FreeType. `set` loads each glyph in font units and has
 * FreeType walk its outline; the callbacks write every move, line and curve into one shared pen,
 * which also carries the position along the row. A typeface whose library or file did not open
 * stays usable: it has no letters and sets nothing.
 */
#include "bake/draw/typeface.h"

#include <fmt/format.h>

#include "engine/strings.h"

#include FT_OUTLINE_H

namespace velor {
namespace {

// Outlives the single glyph, so the path of a whole row gathers in one string.
struct Pen {
    std::string outline;
    double x = 0;
    double scale = 1;
};

template <char Command, typename... Points>
int trace(void* pen, Points... points) {
    auto& [outline, x, scale] = *static_cast<Pen*>(pen);
    // FreeType does not announce the end of a contour, so the next move closes the one before,
    // even across letters. The last contour is closed by `set`.
    if (Command == 'M' && !outline.empty()) outline += 'Z';
    outline += Command;
    for (const FT_Vector* point : {points...}) {
        outline += fmt::format("{:.2f} {:.2f} ", x + static_cast<double>(point->x) * scale,
                               -static_cast<double>(point->y) * scale);
    }
    return 0;
}

using Point = const FT_Vector*;
// Shift and delta are left out and so zero: points arrive in unchanged font units.
constexpr FT_Outline_Funcs kTracer{
    .move_to = [](Point to, void* pen) { return trace<'M'>(pen, to); },
    .line_to = [](Point to, void* pen) { return trace<'L'>(pen, to); },
    .conic_to = [](Point control, Point to, void* pen) { return trace<'Q'>(pen, control, to); },
    .cubic_to = [](Point first, Point second, Point to, void* pen) { return trace<'C'>(pen, first, second, to); },
};

}  // namespace

Typeface::Typeface(std::string_view name) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    library_.reset(library);
    FT_Face face = nullptr;
    // The face must be released before its library; the members' order of declaration sees to
    // that.
    if (FT_New_Face(library, fmt::format("{}/{}.ttf", VELOR_FONT_FOLDER, name).c_str(), 0, &face) == 0)
        face_.reset(face);
}

bool Typeface::has(char32_t letter) const {
    return loaded() && FT_Get_Char_Index(face_.get(), letter) != 0;
}

Typeface::Lettering Typeface::set(std::u32string_view letters, double size, double spacing) const {
    if (!loaded() || letters.empty()) return {};
    // At size 24 and 1000 units to the em the scale is 0.024, so an advance of 500 units moves the
    // pen by 12.
    Pen pen{.scale = size / face_->units_per_EM};
    for (const char32_t letter : letters) {
        if (FT_Load_Char(face_.get(), letter, FT_LOAD_NO_SCALE) != 0) continue;
        FT_Outline_Decompose(&face_->glyph->outline, &kTracer, &pen);
        pen.x += static_cast<double>(face_->glyph->metrics.horiAdvance) * pen.scale + spacing;
    }
    if (!pen.outline.empty()) pen.outline += 'Z';
    // Each letter added spacing after itself; the last one's is taken off again.
    return {std::move(pen.outline), pen.x - spacing};
}

std::u32string lettersOf(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) letters += takeCodePoint(text);
    return letters;
}

}  // namespace velor
