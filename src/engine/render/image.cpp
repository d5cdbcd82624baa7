#include "engine/render/image.h"

#include <memory>

#include <SDL.h>
#include <SDL_image.h>

namespace velor {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

}  // namespace

std::optional<Image> decodeImage(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    Surface surface = own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    // Four bytes a pixel leave no padding between rows.
    const auto* first = static_cast<const Tint*>(surface->pixels);
    return Image{surface->w, surface->h, {first, first + static_cast<std::ptrdiff_t>(surface->w) * surface->h}};
}

bool savePng(const Image& image, const std::string& path) {
    const Surface surface =
        own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Tint*>(image.pixels.data()), image.width, image.height, 32,
                                               image.width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace velor
