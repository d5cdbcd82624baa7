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

bool lendDecodedImage(std::string_view bytes, const std::function<void(PixelView)>& use) {
    if (bytes.empty()) return false;
    Surface surface = own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return false;

    // Four bytes a pixel leave no padding between rows.
    auto* first = static_cast<Tint*>(surface->pixels);
    use({surface->w, surface->h, {first, static_cast<std::size_t>(surface->w) * surface->h}});
    return true;
}

bool savePng(const Image& image, const std::string& path) {
    const Surface surface =
        own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Tint*>(image.pixels.data()), image.width, image.height, 32,
                                               image.width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace velor
