/*
 * Shrinks images by averaging the source pixels under each result pixel, and passes pixels to and
 * from SDL for decoding and for saving as PNG. Shrinking first works out weights for columns and
 * rows separately, then adds up in floats and rounds once at the end. Decoded pixels are lent to a
 * callback and last only as long as that call.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <array>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

namespace velor {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership, so that each return path frees the surface. A null surface is held without
// being freed.
Surface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

/// The share of each source pixel in one pixel of the smaller side; they add up to 1.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

// Expects 1 <= `to` <= `from`, which shrunk's clamping gives for an image that is not empty. From
// 5 to 2 the step is 2.5: the first span starts at 0 with weights 0.4, 0.4, 0.2, and the second at
// 2 with 0.2, 0.4, 0.4, sharing the middle pixel.
std::vector<Span> spansOf(int from, int to) {
    const float step = static_cast<float>(from) / static_cast<float>(to);
    std::vector<Span> spans(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const float low = static_cast<float>(i) * step;
        // Keeps float rounding from carrying the last span past the source's end.
        const float high = std::min(low + step, static_cast<float>(from));
        Span& span = spans[static_cast<std::size_t>(i)];
        span.first = static_cast<int>(low);
        for (int source = span.first; static_cast<float>(source) < high; ++source) {
            const float covered =
                std::min(high, static_cast<float>(source + 1)) - std::max(low, static_cast<float>(source));
            span.weights.push_back(covered / step);
        }
    }
    return spans;
}

/// Four channels, to add up before they are rounded.
using Sum = std::array<float, 4>;

void addWeighted(Sum& sum, const Tint& pixel, float weight) {
    sum[0] += weight * pixel.r;
    sum[1] += weight * pixel.g;
    sum[2] += weight * pixel.b;
    sum[3] += weight * pixel.a;
}

Tint rounded(const Sum& sum) {
    // Adding a half makes the cast round to nearest, so 127.6 becomes 128. The clamp keeps sums
    // that drift just past 255 from wrapping round.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); };
    return {channel(sum[0]), channel(sum[1]), channel(sum[2]), channel(sum[3])};
}

}  // namespace

Image shrunk(PixelView image, int width, int height) {
    width = std::clamp(width, 1, std::max(image.width, 1));
    height = std::clamp(height, 1, std::max(image.height, 1));
    const std::vector<Span> columns = spansOf(image.width, width);
    const std::vector<Span> rows = spansOf(image.height, height);
    // A row of the image shrunk across, then the rows that a row of the result covers added up; the sums keep their
    // fractions until then.
    std::vector<Sum> across(static_cast<std::size_t>(width));
    std::vector<Sum> down(static_cast<std::size_t>(width));
    Image result{width, height, std::vector<Tint>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        const Span& rowSpan = rows[static_cast<std::size_t>(y)];
        std::ranges::fill(down, Sum{});
        for (std::size_t row = 0; row < rowSpan.weights.size(); ++row) {
            const Tint* source = &image.pixels[(rowSpan.first + row) * static_cast<std::size_t>(image.width)];
            for (int x = 0; x < width; ++x) {
                const Span& columnSpan = columns[static_cast<std::size_t>(x)];
                // Starts afresh for each source row, while `down` gathers over all the rows of the
                // span.
                Sum& sum = across[static_cast<std::size_t>(x)] = Sum{};
                for (std::size_t i = 0; i < columnSpan.weights.size(); ++i) {
                    addWeighted(sum, source[columnSpan.first + i], columnSpan.weights[i]);
                }
                for (std::size_t channel = 0; channel < sum.size(); ++channel) {
                    down[static_cast<std::size_t>(x)][channel] += rowSpan.weights[row] * sum[channel];
                }
            }
        }
        for (int x = 0; x < width; ++x) {
            result.pixels[static_cast<std::size_t>(y) * width + x] = rounded(down[static_cast<std::size_t>(x)]);
        }
    }
    return result;
}

bool lendDecodedImage(std::string_view bytes, const std::function<void(PixelView)>& use) {
    if (bytes.empty()) return false;
    // The final 1 has SDL_image close the reader, whether or not decoding succeeds.
    Surface surface = own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The converted surface replaces the decoded one, which is freed. If conversion fails,
        // null takes its place and the check below catches it.
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return false;

    // Four bytes a pixel leave no padding between rows.
    auto* first = static_cast<Tint*>(surface->pixels);
    use({surface->w, surface->h, {first, static_cast<std::size_t>(surface->w) * surface->h}});
    return true;
}

bool savePng(const Image& image, const std::string& path) {
    // The surface borrows the image's pixels, so freeing it leaves them alone. SDL asks for a
    // pointer that is not const, hence the cast.
    const Surface surface =
        own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Tint*>(image.pixels.data()), image.width, image.height, 32,
                                               image.width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace velor
