#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace velor {

/// The rim of a picture, in points, that keeps its width when the picture is stretched.
struct Borders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool any() const { return left + bottom + right + top > 0; }
};

/// One picture of a sheet. Its size in points is free of its size in pixels, so each has its own density.
struct FrameData {
    std::string name;
    Rect pixels;          ///< where it lies in the image, from the image's top left
    Vec2 size{0, 0};      ///< in points, untrimmed
    Rect drawn;           ///< the part of `size` that `pixels` shows, from the lower left; empty if all is transparent
    Borders borders;      ///< a frame that has them is not trimmed: a smaller `drawn` is stretched to `size`
    bool opaque = false;  ///< no pixel of `drawn` is wholly transparent: as a stencil it is a plain rectangle
    /// Pieces of `pixels`, from its top left, outside which nothing shows, not even through filtering. None: all of it.
    std::vector<Rect> pieces;
    int page = 0;  ///< the image of the sheet that it lies on
};

/// One image of a sheet: a PNG with straight alpha.
struct SheetPage {
    std::string image;  ///< file name, in the sheet's own folder
    Vec2 size{0, 0};    ///< in pixels

    bool operator==(const SheetPage&) const = default;
};

/// A sprite sheet: a property list beside its images. Pictures that are drawn apart may lie on pages of their own, so
/// that what draws a few of them holds only their pages. Skeletons' atlases have this form too.
struct SheetData {
    std::vector<SheetPage> pages;  ///< none when there are no frames
    std::vector<FrameData> frames;
    bool mipmapped = false;  ///< for pictures that are shown both large and small; takes a third more memory
};

std::string encodeSheet(const SheetData& sheet);
std::optional<SheetData> decodeSheet(std::string_view text);

}  // namespace velor
