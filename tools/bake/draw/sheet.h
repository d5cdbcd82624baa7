#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bake/draw/drawing.h"
#include "bake/pipeline/job.h"
#include "engine/formats/sheet_data.h"

namespace velor {

/// A finished picture on its way into a sheet.
struct SheetFrame {
    std::string name;
    Picture picture;  ///< Untrimmed: it covers all of `size`.
    Vec2 size{0, 0};  ///< In points.
    Borders borders;
    Vec2 shown{0, 0};  ///< For a frame with borders: the size that it has in the game, when that is larger.
};

std::vector<SheetFrame> renderFrames(std::span<const Drawing> drawings, Diagnostics& diagnostics);

struct PackedSheet {
    std::vector<Picture> images;  ///< one for each page
    SheetData data;               ///< its pages as yet unnamed
};

/// A sheet in pages gathers families onto a page while they fit a square of this many texels a side. The page is then
/// packed into the smallest image that holds them, which has no more texels than that square.
inline constexpr int kPageSide = 256;

/// How a sheet is laid out.
struct SheetOptions {
    bool mipmapped = false;
    /// In pages, for frames that are drawn apart: a battle that shows a few of them then holds only their pages. A
    /// family of frames (see `familyOf`) lies on one page. Families are gathered onto a page, in the order of the
    /// frames, while it stays within a bound; a family larger than that has a page of its own.
    bool paged = false;
};

/// Frames whose names differ only in a final "_<number>" before the extension, such as the pictures of an effect
/// ("fireno1001_1.png" .. "fireno1001_6.png"), are of the family "fireno1001_.png". Any other frame is a family alone,
/// named as itself.
std::string familyOf(std::string_view name);

/// The image of a page of the sheet `sheet` ("player/skill120.plist"), from the first: "skill120.png", then
/// "skill120_2.png" and on.
std::string pageImage(const std::string& sheet, size_t page);

/// Trims the frames and packs them into as small images as it can. Equal pictures on one page share their pixels.
/// Gives nothing when they do not fit the largest texture that we rely on.
std::optional<PackedSheet> packSheet(std::span<const SheetFrame> frames, bool paged = false);

/// Writes the sheet `path` ("player/hpass.plist") and the PNG of each page beside it, and a contact sheet when one is
/// wanted. A sheet may have no frames.
void writeSheet(JobContext& job, const std::string& path, std::span<const SheetFrame> frames,
                SheetOptions options = {});

/// The frames side by side, each over its name, as a PNG.
std::string contactSheet(std::span<const SheetFrame> frames, float pixelsPerPoint = 2);

}  // namespace velor
