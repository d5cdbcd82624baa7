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
/// A page is small, so its width is sought more finely.
constexpr int kPageWidthStep = 4;
/// Each picture's edge is repeated this far, so that filtering never takes in a neighbour.
constexpr int kBleed = 1;

/// A large picture is cut into bands of rows this high, and each band into the runs of its columns that show, so that
/// the empty space about and inside a thin or round shape is not drawn. Both are in its pixels, or in the points where
/// it is drawn larger than its pixels, as an effect baked at a low density is.
constexpr float kBandHeight = 8;
/// A run goes on over clear columns that are narrower than this.
constexpr float kShortestGap = 8;
/// Of a picture drawn larger than its pixels, bands and gaps are never cut finer than this many pixels.
constexpr int kFinestCut = 4;
/// Pictures that have fewer pixels than this, and cover fewer points at their size, are drawn whole.
constexpr float kLeastCutArea = 64 * 64;
/// The pieces are kept only when they leave out at least this share of the picture.
constexpr float kLeastSaving = 0.2f;

struct Layout {
    int width = 0;
    int height = 0;
    std::vector<stbrp_rect> places;
};

/// The widths, up to the largest side, that the search for the smallest layout tries, and its ways of placing each
/// picture.
struct Packing {
    int widthStep = kWidthStep;
    std::initializer_list<int> heuristics = {STBRP_HEURISTIC_Skyline_BL_sortHeight};
};
constexpr Packing kWholeSheet{};
/// A small page gains from trying both the lowest and the best fitting place for each picture.
constexpr Packing kPagePacking{kPageWidthStep,
                               {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}};

std::optional<Layout> layOut(const std::vector<const Picture*>& pictures, int width, int height,
                             int heuristic = STBRP_HEURISTIC_Skyline_BL_sortHeight) {
    Layout layout;
    // The packer would sort a list that is not there.
    if (pictures.empty()) return layout;
    for (const Picture* picture : pictures) {
        layout.places.push_back({.w = picture->width + 2 * kBleed, .h = picture->height + 2 * kBleed});
    }
    stbrp_context packer;
    std::vector<stbrp_node> nodes(static_cast<size_t>(width));
    stbrp_init_target(&packer, width, height, nodes.data(), width);
    stbrp_setup_heuristic(&packer, heuristic);
    if (!stbrp_pack_rects(&packer, layout.places.data(), static_cast<int>(layout.places.size()))) return std::nullopt;
    for (const stbrp_rect& place : layout.places) {
        layout.width = std::max(layout.width, place.x + place.w);
        layout.height = std::max(layout.height, place.y + place.h);
    }
    return layout;
}

std::optional<Layout> smallestLayout(const std::vector<const Picture*>& pictures, Packing packing) {
    std::optional<Layout> best;
    for (int width = packing.widthStep; width <= kMaxSide; width += packing.widthStep) {
        for (const int heuristic : packing.heuristics) {
            auto layout = layOut(pictures, width, kMaxSide, heuristic);
            if (layout && (!best || layout->width * layout->height < best->width * best->height)) {
                best = std::move(layout);
            }
        }
    }
    return best;
}

/// The frames of one image of a sheet, by their index, and their pictures, each once.
struct PageFrames {
    std::vector<size_t> frames;
    std::vector<const Picture*> pictures;
    std::vector<size_t> pictureOfFrame;

    void add(size_t frame, const Picture& picture) {
        frames.push_back(frame);
        const auto equal = std::ranges::find_if(pictures, [&](const Picture* other) { return *other == picture; });
        pictureOfFrame.push_back(static_cast<size_t>(equal - pictures.begin()));
        if (equal == pictures.end()) pictures.push_back(&picture);
    }
    bool fitsAPage() const { return layOut(pictures, kPageSide, kPageSide).has_value(); }
};

/// The frames by family, in the order of each family's first frame.
std::vector<std::vector<size_t>> familiesOf(std::span<const SheetFrame> frames) {
    std::vector<std::string> names;
    std::vector<std::vector<size_t>> families;
    for (size_t i = 0; i < frames.size(); ++i) {
        const std::string family = familyOf(frames[i].name);
        const auto known = static_cast<size_t>(std::ranges::find(names, family) - names.begin());
        if (known == names.size()) {
            names.push_back(family);
            families.emplace_back();
        }
        families[known].push_back(i);
    }
    return families;
}

/// Families are gathered onto a page while they fit its bound; one that is larger has a page of its own.
std::vector<PageFrames> gatherPages(std::span<const SheetFrame> frames, const std::vector<Picture>& kept) {
    std::vector<PageFrames> pages;
    bool lastIsFull = true;
    for (const std::vector<size_t>& family : familiesOf(frames)) {
        if (!lastIsFull) {
            PageFrames gathered = pages.back();
            for (const size_t frame : family) gathered.add(frame, kept[frame]);
            if (gathered.fitsAPage()) {
                pages.back() = std::move(gathered);
                continue;
            }
        }
        PageFrames& page = pages.emplace_back();
        for (const size_t frame : family) page.add(frame, kept[frame]);
        lastIsFull = !page.fitsAPage();
    }
    return pages;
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
std::vector<std::pair<int, int>> runsOf(const Picture& picture, int top, int bottom, int shortestGap) {
    std::vector<std::pair<int, int>> runs;
    const int above = std::max(top - 1, 0);
    const int below = std::min(bottom + 1, picture.height);
    for (int column = 0; column < picture.width; ++column) {
        if (!shows(picture, column, above, below)) continue;
        const int first = std::max(column - 1, 0);
        if (!runs.empty() && first - runs.back().second < shortestGap) {
            runs.back().second = std::min(column + 2, picture.width);
        } else {
            runs.emplace_back(first, std::min(column + 2, picture.width));
        }
    }
    return runs;
}

/// Boxes of the picture outside which nothing shows; none where drawing it whole costs little more. `drawnArea` is what
/// it covers, in points, at its size.
std::vector<Rect> piecesOf(const Picture& picture, float drawnArea) {
    const int area = picture.width * picture.height;
    if (std::max(static_cast<float>(area), drawnArea) < kLeastCutArea) return {};
    const float pixelsDrawnAPixel = std::max(1.0f, std::sqrt(drawnArea / static_cast<float>(area)));
    const auto inPixels = [&](float drawn) {
        return std::max(kFinestCut, static_cast<int>(std::lround(drawn / pixelsDrawnAPixel)));
    };
    const int bandRows = inPixels(kBandHeight);
    const int shortestGap = inPixels(kShortestGap);
    std::vector<Rect> pieces;
    float kept = 0;
    for (int top = 0; top < picture.height; top += bandRows) {
        const int bottom = std::min(top + bandRows, picture.height);
        for (const auto& [first, last] : runsOf(picture, top, bottom, shortestGap)) {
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
    if (!frame.borders.any()) data.pieces = piecesOf(kept, data.drawn.size.x * data.drawn.size.y);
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

std::string familyOf(std::string_view name) {
    const std::string_view stem = name.substr(0, name.rfind('.'));
    const size_t digits = stem.find_last_not_of("0123456789") + 1;
    if (digits == stem.size() || digits == 0 || stem[digits - 1] != '_') return std::string(name);
    return std::string(stem.substr(0, digits)) + std::string(name.substr(stem.size()));
}

std::string pageImage(const std::string& sheet, size_t page) {
    const std::filesystem::path path(sheet);
    const std::string stem = path.stem().string();
    return (page == 0 ? stem : fmt::format("{}_{}", stem, page + 1)) + ".png";
}

std::optional<PackedSheet> packSheet(std::span<const SheetFrame> frames, bool paged) {
    PackedSheet sheet;
    std::vector<Picture> kept;
    for (const SheetFrame& frame : frames) {
        const PixelBox box = keptBox(frame);
        kept.push_back(frame.picture.cut(box));
        sheet.data.frames.push_back(describe(frame, box, kept.back()));
    }
    std::vector<PageFrames> pages;
    if (paged) {
        pages = gatherPages(frames, kept);
    } else {
        PageFrames& whole = pages.emplace_back();
        for (size_t i = 0; i < frames.size(); ++i) whole.add(i, kept[i]);
    }

    for (const PageFrames& page : pages) {
        const auto layout = smallestLayout(page.pictures, paged ? kPagePacking : kWholeSheet);
        if (!layout) return std::nullopt;
        const int number = static_cast<int>(sheet.images.size());
        Picture& image = sheet.images.emplace_back(layout->width, layout->height);
        sheet.data.pages.push_back({.size = Vec2(layout->width, layout->height)});
        for (size_t i = 0; i < page.pictures.size(); ++i) {
            image.pasteWithBleed(*page.pictures[i], layout->places[i].x, layout->places[i].y, kBleed);
        }
        for (size_t i = 0; i < page.frames.size(); ++i) {
            const stbrp_rect& place = layout->places[page.pictureOfFrame[i]];
            FrameData& frame = sheet.data.frames[page.frames[i]];
            frame.pixels = {Vec2(place.x + kBleed, place.y + kBleed), Vec2(place.w - 2 * kBleed, place.h - 2 * kBleed)};
            frame.page = number;
        }
    }
    return sheet;
}

void writeSheet(JobContext& job, const std::string& path, std::span<const SheetFrame> frames, SheetOptions options) {
    auto sheet = packSheet(frames, options.paged);
    if (!sheet) return job.error({path}, fmt::format("its frames do not fit {0} x {0} pixels", kMaxSide));
    if (frames.empty()) {
        sheet->data.pages.clear();
    } else {
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        for (size_t i = 0; i < sheet->images.size(); ++i) {
            SheetPage& page = sheet->data.pages[i];
            page.image = pageImage(path, i);
            job.write((folder / page.image).generic_string(), sheet->images[i].toPng());
        }
        if (job.previewing()) job.preview(sheet->data.pages.front().image, contactSheet(frames));
    }
    sheet->data.mipmapped = options.mipmapped;
    // A smaller level of detail filters in pixels further away than a piece reaches.
    if (options.mipmapped) {
        for (FrameData& frame : sheet->data.frames) frame.pieces.clear();
    }
    job.write(path, encodeSheet(sheet->data));
}

}  // namespace velor
