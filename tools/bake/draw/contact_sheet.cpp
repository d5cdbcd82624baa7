/*
 * Lays the frames out in rows on a page of fixed width and gives that page back as a PNG. A first
 * pass only measures, because the page's height is known once the last frame has its place. The
 * second pass draws each picture and its caption at the place with the same index.
 */
#include <algorithm>

#include <glm/common.hpp>

#include "bake/draw/sheet.h"

namespace velor {
namespace {

constexpr float kPageWidth = 1600;
constexpr float kGap = 8;
constexpr float kCaptionSize = 10;
constexpr float kCaptionLetterWidth = 5.6f;
constexpr uint32_t kBackground = 0xff4b5548;

std::string captionOf(const SheetFrame& frame) {
    return frame.name.substr(0, frame.name.rfind(".png"));
}

}  // namespace

std::string contactSheet(std::span<const SheetFrame> frames, float pixelsPerPoint) {
    std::vector<Rect> places;
    Vec2 pen{kGap, kGap};
    float bottom = 0;
    for (const SheetFrame& frame : frames) {
        // A frame too wide for the page is shrunk to fit between the margins: 1000 points at 2
        // pixels each would take 2000, so the scale drops to 1584 / 1000.
        const Vec2 size = frame.size * std::min(pixelsPerPoint, (kPageWidth - 2 * kGap) / frame.size.x);
        const float width = std::max(size.x, static_cast<float>(captionOf(frame).size()) * kCaptionLetterWidth);
        if (pen.x + width + kGap > kPageWidth) pen = {kGap, bottom};
        places.push_back({glm::round(pen), size});
        pen.x += width + kGap;
        // The next row starts here, below the tallest frame so far and its caption.
        bottom = std::max(bottom, pen.y + size.y + kCaptionSize + kGap);
    }

    Picture page(static_cast<int>(kPageWidth), static_cast<int>(bottom + kGap));
    std::ranges::fill(page.pixels, kBackground);
    PictureCanvas canvas(page);
    cairo_select_font_face(canvas.get(), "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas.get(), kCaptionSize);
    cairo_set_source_rgb(canvas.get(), 1, 1, 1);
    for (size_t i = 0; i < frames.size(); ++i) {
        const auto [origin, size] = places[i];
        canvas.draw(frames[i].picture, origin.x, origin.y, size.x / static_cast<float>(frames[i].picture.width));
        cairo_move_to(canvas.get(), origin.x, origin.y + size.y + kCaptionSize);
        cairo_show_text(canvas.get(), captionOf(frames[i]).c_str());
    }
    return page.toPng();
}

}  // namespace velor
