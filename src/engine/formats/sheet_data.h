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
};

/// A sprite sheet: a property list beside a PNG with straight alpha. Skeletons' atlases have this form too.
struct SheetData {
    std::string image;  ///< file name, in the sheet's own folder; may be empty when there are no frames
    Vec2 imageSize{0, 0};
    std::vector<FrameData> frames;
    bool mipmapped = false;  ///< for pictures that are shown both large and small; takes a third more memory
};

std::string encodeSheet(const SheetData& sheet);
std::optional<SheetData> decodeSheet(std::string_view text);

}  // namespace velor
