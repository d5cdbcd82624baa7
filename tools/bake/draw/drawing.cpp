/*
 * Renders a drawing by wrapping its markup in an svg element measured in pixels, which librsvg
 * parses and paints through cairo onto the picture.
 */
#include "bake/draw/drawing.h"

#include <cmath>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace velor {

Picture render(const Drawing& drawing, Diagnostics& diagnostics) {
    // No side may come to zero pixels: 0.2 points at density 2 round to 0 and are raised to 1.
    const auto pixels = [&](float points) {
        return std::max(1, static_cast<int>(std::lround(points * drawing.density)));
    };
    Picture picture(pixels(drawing.size.x), pixels(drawing.size.y));
    // The viewBox starts at the negated origin, so an origin of (5, 5) puts the markup's (0, 0)
    // five points in from the top left.
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
                    R"(preserveAspectRatio="none" stroke-linejoin="round" stroke-linecap="round" )"
                    R"(color-interpolation-filters="sRGB">{}</svg>)",
                    picture.width, picture.height, -drawing.origin.x, -drawing.origin.y, drawing.size.x, drawing.size.y,
                    drawing.markup);

    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(document.data());
    if (RsvgHandle* handle = rsvg_handle_new_from_data(bytes, document.size(), &error)) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
        rsvg_handle_render_document(handle, PictureCanvas(picture).get(), &viewport, &error);
        g_object_unref(handle);
    }
    // Parsing and rendering report through the same `error`, so one check covers both.
    if (error) {
        diagnostics.error(drawing.place, fmt::format("{}: {}", drawing.name, error->message));
        g_error_free(error);
    }
    return picture;
}

}  // namespace velor
