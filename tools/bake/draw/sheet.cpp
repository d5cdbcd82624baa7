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
    const PixelBox ink = picture.inkBox();
    const int left = std::max(ink.x - 1, 0);
    const int top = std::max(ink.y - 1, 0);
    return {left, top, std::min(ink.x + ink.width + 1, picture.width) - left,
            std::min(ink.y + ink.height + 1, picture.height) - top};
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
    job.write(path, encodeSheet(sheet->data));
}

}  // namespace velor
