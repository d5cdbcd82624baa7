#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

namespace velor {

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels as 0xAARRGGBB with the colour multiplied by alpha, top row first: the layout that cairo draws into.
struct Picture {
    Picture() = default;
    Picture(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width * height)) {}

    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    bool operator==(const Picture&) const = default;

    /// The smallest box around all that is not transparent; one pixel for a blank picture.
    PixelBox inkBox() const;
    /// The ink box with the pixel around it that filtering draws in, where the picture has one.
    PixelBox filteredInkBox() const;
    /// No pixel lets anything behind it show through.
    bool isOpaque() const;
    Picture cut(PixelBox box) const;
    /// Replaces the pixels under `other`, which must lie wholly inside, with the edge of `other` repeated `bleed`
    /// pixels outward. (x, y) is the corner of that larger box.
    void pasteWithBleed(const Picture& other, int x, int y, int bleed);
    std::string toPng() const;

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

/// A cairo context that draws into a picture.
class PictureCanvas {
public:
    explicit PictureCanvas(Picture& picture);

    cairo_t* get() const { return context_.get(); }
    /// Lays a picture over what is there, its top left corner at (x, y).
    void draw(const Picture& picture, double x, double y, double scale = 1);

private:
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> context_;
};

}  // namespace velor
