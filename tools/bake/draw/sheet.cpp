#include "bake/draw/sheet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace velor {
namespace {

constexpr int kMaxSide = 2048;
constexpr int kWidthStep = 64;
/// Each picture's edge is repeated this far, so that filtering never takes in a neighbour.
constexpr int kBleed = 1;

/// A large picture is cut into bands of rows this high, and each band into the runs of its columns that show, so that
/// the empty space about and inside a thin or round shape is not drawn.
constexpr int kBandRows = 16;
/// A run goes on over clear columns that are fewer than this.
constexpr int kShortestGap = 16;
/// Pictures smaller than this many pixels are drawn whole.
constexpr int kLeastCutArea = 64 * 64;
/// The pieces are kept only when they leave out at least this share of the picture.
constexpr float kLeastSaving = 0.2f;

struct Layout {
    int width = 0;
    int height = 0;
    std::vector<stbrp_rect> places;
};

std::optional<Layout> layOut(const std::vector<Picture>& pictures, int width) {
    Layout layout;
    for (const Picture& picture : pictures) {
        layout.places.push_back({.w = picture.width + 2 * kBleed, .h = picture.height + 2 * kBleed});
    }
    stbrp_context packer;
    std::vector<stbrp_node> nodes(static_cast<size_t>(width));
    stbrp_init_target(&packer, width, kMaxSide, nodes.data(), width);
    if (!stbrp_pack_rects(&packer, layout.places.data(), static_cast<int>(layout.places.size()))) return std::nullopt;
    for (const stbrp_rect& place : layout.places) {
        layout.width = std::max(layout.width, place.x + place.w);
        layout.height = std::max(layout.height, place.y + place.h);
    }
    return layout;
}

std::optional<Layout> smallestLayout(const std::vector<Picture>& pictures) {
    std::optional<Layout> best;
    for (int width = kWidthStep; width <= kMaxSide; width += kWidthStep) {
        auto layout = layOut(pictures, width);
        if (layout && (!best || layout->width * layout->height < best->width * best->height)) best = std::move(layout);
    }
    return best;
}

/// The part worth keeping, with a transparent pixel around it where there is one: the edge then filters smoothly.
PixelBox keptBox(const SheetFrame& frame) {
    const Picture& picture = frame.picture;
    if (frame.borders.any()) return {0, 0, picture.width, picture.height};
    return picture.filteredInkBox();
}

/// Whether any pixel of the column shows in rows `top` to `bottom`, without it.
bool shows(const Picture& picture, int column, int top, int bottom) {
    for (int row = top; row < bottom; ++row) {
        if (picture.at(column, row) >> 24 != 0) return true;
    }
    return false;
}

/// The runs of columns of a band that show, from `first` to before `last`. A pixel is filtered into its neighbours, so
/// each run takes in one more column on either side, and looks at one more row above and below.
std::vector<std::pair<int, int>> runsOf(const Picture& picture, int top, int bottom) {
    std::vector<std::pair<int, int>> runs;
    const int above = std::max(top - 1, 0);
    const int below = std::min(bottom + 1, picture.height);
    for (int column = 0; column < picture.width; ++column) {
        if (!shows(picture, column, above, below)) continue;
        const int first = std::max(column - 1, 0);
        if (!runs.empty() && first - runs.back().second < kShortestGap) {
            runs.back().second = std::min(column + 2, picture.width);
        } else {
            runs.emplace_back(first, std::min(column + 2, picture.width));
        }
    }
    return runs;
}

/// Boxes of the picture outside which nothing shows; none where drawing it whole costs little more.
std::vector<Rect> piecesOf(const Picture& picture) {
    const int area = picture.width * picture.height;
    if (area < kLeastCutArea) return {};
    std::vector<Rect> pieces;
    float kept = 0;
    for (int top = 0; top < picture.height; top += kBandRows) {
        const int bottom = std::min(top + kBandRows, picture.height);
        for (const auto& [first, last] : runsOf(picture, top, bottom)) {
            kept += static_cast<float>((last - first) * (bottom - top));
            // A run that the band above has too grows that band's piece downward; rows count from the top.
            const auto above = std::ranges::find_if(pieces, [&](const Rect& piece) {
                return piece.left() == first && piece.right() == last && piece.origin.y + piece.size.y == top;
            });
            if (above != pieces.end()) {
                above->size.y += static_cast<float>(bottom - top);
            } else {
                pieces.push_back({Vec2(first, top), Vec2(last - first, bottom - top)});
            }
        }
    }
    if (kept > (1 - kLeastSaving) * static_cast<float>(area)) return {};
    return pieces;
}

FrameData describe(const SheetFrame& frame, PixelBox box, const Picture& kept) {
    const auto isClear = [](uint32_t pixel) { return pixel >> 24 == 0; };
    const Vec2 whole(frame.picture.width, frame.picture.height);
    FrameData data{.name = frame.name, .size = frame.shown.x > 0 ? frame.shown : frame.size, .borders = frame.borders};
    if (!std::ranges::all_of(kept.pixels, isClear)) {
        data.drawn = {Vec2(box.x, frame.picture.height - box.y - box.height) * frame.size / whole,
                      Vec2(box.width, box.height) * frame.size / whole};
    }
    data.opaque = std::ranges::none_of(kept.pixels, isClear);
    if (!frame.borders.any()) data.pieces = piecesOf(kept);
    return data;
}

}  // namespace

std::vector<SheetFrame> renderFrames(std::span<const Drawing> drawings, Diagnostics& diagnostics) {
    std::vector<SheetFrame> frames;
    for (const Drawing& drawing : drawings) {
        if (std::ranges::find(frames, drawing.name, &SheetFrame::name) != frames.end()) {
            diagnostics.error(drawing.place, fmt::format("a second frame named {}", drawing.name));
        }
        const auto [left, top, right, bottom] = drawing.borders;
        frames.push_back(
            {drawing.name, render(drawing, diagnostics), drawing.size, {left, bottom, right, top}, drawing.shown});
    }
    return frames;
}

std::optional<PackedSheet> packSheet(std::span<const SheetFrame> frames) {
    PackedSheet sheet;
    std::vector<Picture> pictures;
    std::vector<size_t> pictureOfFrame;
    for (const SheetFrame& frame : frames) {
        const PixelBox box = keptBox(frame);
        Picture kept = frame.picture.cut(box);
        sheet.data.frames.push_back(describe(frame, box, kept));
        pictureOfFrame.push_back(static_cast<size_t>(std::ranges::find(pictures, kept) - pictures.begin()));
        if (pictureOfFrame.back() == pictures.size()) pictures.push_back(std::move(kept));
    }
    const auto layout = smallestLayout(pictures);
    if (!layout) return std::nullopt;

    sheet.image = Picture(layout->width, layout->height);
    sheet.data.imageSize = Vec2(layout->width, layout->height);
    for (size_t i = 0; i < pictures.size(); ++i) {
        sheet.image.pasteWithBleed(pictures[i], layout->places[i].x, layout->places[i].y, kBleed);
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        const stbrp_rect& place = layout->places[pictureOfFrame[i]];
        sheet.data.frames[i].pixels = {Vec2(place.x + kBleed, place.y + kBleed),
                                       Vec2(place.w - 2 * kBleed, place.h - 2 * kBleed)};
    }
    return sheet;
}

void writeSheet(JobContext& job, const std::string& path, std::span<const SheetFrame> frames, bool mipmapped) {
    auto sheet = packSheet(frames);
    if (!sheet) return job.error({path}, fmt::format("its frames do not fit {0} x {0} pixels", kMaxSide));
    if (!frames.empty()) {
        const auto image = std::filesystem::path(path).replace_extension(".png");
        sheet->data.image = image.filename().string();
        job.write(image.generic_string(), sheet->image.toPng());
        if (job.previewing()) job.preview(sheet->data.image, contactSheet(frames));
    }
    sheet->data.mipmapped = mipmapped;
    // A smaller level of detail filters in pixels further away than a piece reaches.
    if (mipmapped) {
        for (FrameData& frame : sheet->data.frames) frame.pieces.clear();
    }
    job.write(path, encodeSheet(sheet->data));
}

}  // namespace velor
