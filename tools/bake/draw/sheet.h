#pragma once

#include <span>
#include <string>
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
    Picture image;
    SheetData data;
};

/// Trims the frames and packs them into as small an image as it can. Equal pictures share their pixels.
/// Gives nothing when they do not fit the largest texture that we rely on.
std::optional<PackedSheet> packSheet(std::span<const SheetFrame> frames);

/// Writes the sheet `path` ("player/hpass.plist") and its PNG beside it, and a contact sheet when one is wanted.
/// A sheet may have no frames.
void writeSheet(JobContext& job, const std::string& path, std::span<const SheetFrame> frames, bool mipmapped = false);

/// The frames side by side, each over its name, as a PNG.
std::string contactSheet(std::span<const SheetFrame> frames, float pixelsPerPoint = 2);

}  // namespace velor
