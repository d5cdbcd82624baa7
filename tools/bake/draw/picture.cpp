/*
 * Measures, cuts, pastes and encodes pictures held as plain pixel arrays, and lends those arrays
 * to cairo for drawing and for PNG output. Every call into cairo goes through one helper that
 * wraps the pixels without copying them, so cairo reads and writes the picture's own memory. The
 * box methods feed `cut`, which trusts its box to lie inside the picture.
 */
#include "bake/draw/picture.h"

#include <algorithm>

namespace velor {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

/// Cairo has no read-only surfaces, hence the cast.
Surface surfaceOver(const Picture& picture) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(picture.pixels.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, picture.width, picture.height,
                                                picture.width * static_cast<int>(sizeof(uint32_t))),
            cairo_surface_destroy};
}

}  // namespace

PixelBox Picture::filteredInkBox() const {
    const PixelBox ink = inkBox();
    const int left = std::max(ink.x - 1, 0);
    const int top = std::max(ink.y - 1, 0);
    // The far edges are clamped before the near ones are subtracted. Ink at x 3, 4 wide, in a
    // picture 10 wide gives left 2 and width 8 - 2 = 6; ink at x 0 gains a column on the right
    // only.
    return {left, top, std::min(ink.x + ink.width + 1, width) - left, std::min(ink.y + ink.height + 1, height) - top};
}

bool Picture::isOpaque() const {
    return std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel >> 24 == 0xFF; });
}

PixelBox Picture::inkBox() const {
    // These starting values are beyond any real pixel, so the first one that shows replaces them
    // all, and `right` stays -1 for a blank picture.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) >> 24 == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

Picture Picture::cut(PixelBox box) const {
    Picture part(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        std::copy_n(pixels.begin() + (box.y + y) * width + box.x, box.width, &part.at(0, y));
    }
    return part;
}

// Clamping the source position repeats the edge, corners included: with `other` 3 wide and a bleed
// of 1, columns 0 to 4 read its columns 0, 0, 1, 2, 2.
void Picture::pasteWithBleed(const Picture& other, int x, int y, int bleed) {
    for (int row = 0; row < other.height + 2 * bleed; ++row) {
        for (int column = 0; column < other.width + 2 * bleed; ++column) {
            at(x + column, y + row) =
                other.at(std::clamp(column - bleed, 0, other.width - 1), std::clamp(row - bleed, 0, other.height - 1));
        }
    }
}

std::string Picture::toPng() const {
    std::string bytes;
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surfaceOver(*this).get(), append, &bytes);
    return bytes;
}

// The context keeps its own reference to the surface, so the temporary may go at once. The pixels
// are only borrowed: the picture must outlive the canvas and must not reallocate them.
PictureCanvas::PictureCanvas(Picture& picture) : context_(cairo_create(surfaceOver(picture).get()), cairo_destroy) {}

void PictureCanvas::draw(const Picture& picture, double x, double y, double scale) {
    // Restoring also drops the source surface, so the context does not hold on to the drawn
    // picture's pixels. Translating before scaling keeps x and y in unscaled units.
    cairo_save(get());
    cairo_translate(get(), x, y);
    cairo_scale(get(), scale, scale);
    cairo_set_source_surface(get(), surfaceOver(picture).get(), 0, 0);
    cairo_paint(get());
    cairo_restore(get());
}

}  // namespace velor
