#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/paint.h"

namespace velor {

/// Pixels with straight alpha, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Tint> pixels;

    /// From the bottom left, as nodes measure.
    Color colorAt(int x, int y) const {
        const Tint& pixel = pixels[static_cast<std::size_t>((height - 1 - y) * width + x)];
        return {pixel.r, pixel.g, pixel.b};
    }
};

/// Pixels that belong to someone else, row by row from the top.
struct PixelView {
    int width = 0;
    int height = 0;
    std::span<Tint> pixels;
};

/// The image at `width` x `height` pixels, each the average of the part of the image that it covers. For pixels that
/// are premultiplied by their alpha, as averaging needs.
Image shrunk(PixelView image, int width, int height);

/// Decodes `bytes` and lends their pixels to `use`, which may change them, without a copy. False if they do not decode.
bool lendDecodedImage(std::string_view bytes, const std::function<void(PixelView)>& use);
bool savePng(const Image& image, const std::string& path);

}  // namespace velor
