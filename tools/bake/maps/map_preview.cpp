/*
 * Draws maps as pictures from the same tile layers that cutIntoTiles makes. The painter renders
 * tiles and scenery once, then paints each map in the order of ground layers, obstacles and dots,
 * so that later things cover earlier ones. Each picture is written by itself and also shrunk into
 * a thumbnail, and the thumbnails are gathered until the sheets are written at the end.
 */
#include "bake/maps/map_preview.h"

#include <algorithm>
#include <numbers>

#include <fmt/format.h>
#include <glm/vec3.hpp>

#include "bake/draw/sheet.h"

namespace velor {
namespace {

constexpr int kCellPixels = 40;
// 40 pixels for 64 points, or 0.625.
constexpr double kPixelsPerPoint = double{kCellPixels} / kCellSide;
constexpr double kThumbnailScale = 0.28;
constexpr size_t kMapsPerSheet = 20;

Picture scaled(const Picture& picture, double scale) {
    // Fractions of a pixel are cut off: 520 by 360 becomes 145 by 100 at a scale of 0.28.
    Picture result(static_cast<int>(picture.width * scale), static_cast<int>(picture.height * scale));
    PictureCanvas(result).draw(picture, 0, 0, scale);
    return result;
}

// Goes from each pixel of the result back to its source. The flips are therefore undone in
// reverse: across and up-down first, then the diagonal one, which swaps the axes and so needs a
// square tile. Bits of the flips argument that are not flip flags are ignored.
Picture tintedAndFlipped(const Picture& tile, uint32_t tint, uint32_t flips) {
    Picture result(tile.width, tile.height);
    for (int y = 0; y < tile.height; ++y) {
        for (int x = 0; x < tile.width; ++x) {
            const int u = flips & tileflip::kAcross ? tile.width - 1 - x : x;
            const int v = flips & tileflip::kUpDown ? tile.height - 1 - y : y;
            const uint32_t pixel = flips & tileflip::kDiagonal ? tile.at(v, u) : tile.at(u, v);
            // Opacity comes from the tile alone. Each colour channel is multiplied by the tint's,
            // with 255 as one: 200 under a tint of 128 gives 100.
            result.at(x, y) = pixel & 0xFF000000;
            for (const int shift : {0, 8, 16})
                result.at(x, y) |= (pixel >> shift & 0xFF) * (tint >> shift & 0xFF) / 0xFF << shift;
        }
    }
    return result;
}

class MapPainter {
public:
    // Drawings are copied because their density is changed for the preview. Tiles keep the
    // tileset's order, which paintLayer relies on to find them by number. The tileset is held by
    // reference and must outlive the painter.
    MapPainter(const Tileset& tileset, std::span<const Drawing> scenery, Diagnostics& diagnostics) : tileset_(tileset) {
        for (Drawing tile : tileset.drawings()) {
            tile.density = kPixelsPerPoint;
            tiles_.push_back(render(tile, diagnostics));
        }
        for (Drawing piece : scenery) {
            piece.density = kPixelsPerPoint;
            scenery_[piece.name] = {render(piece, diagnostics), glm::dvec2(piece.origin) * kPixelsPerPoint};
        }
    }

    Picture paint(const MapLayout& layout) const {
        Picture picture(layout.size.x * kCellPixels, layout.size.y * kCellPixels);
        PictureCanvas canvas(picture);
        for (const PaintedLayer& layer : cutIntoTiles(layout, tileset_)) paintLayer(canvas, layout, layer);

        std::vector<Marker> obstacles = layout.obstacles;
        // Rows are drawn from the top down, so that scenery standing lower on the map overlaps
        // what is behind it. Obstacles in one row keep their order.
        std::ranges::stable_sort(obstacles, std::greater(), [](const Marker& marker) { return marker.cell.y; });
        for (const Marker& obstacle : obstacles) {
            // Throws if no scenery of this name was handed to the constructor.
            const Piece& piece = scenery_.at(fmt::format("amapobj{}.png", obstacle.id));
            // Puts the drawing's origin, not its corner, on the middle of the cell.
            const glm::ivec2 corner(centreOf(layout, obstacle.cell) - piece.foot);
            canvas.draw(piece.picture, corner.x, corner.y);
        }
        paintDots(canvas, layout, layout.npcs, {1, 0.9, 0.2});
        paintDots(canvas, layout, layout.portals, {0.2, 0.9, 1});
        return picture;
    }

private:
    struct Piece {
        Picture picture;
        glm::dvec2 foot;
    };

    static glm::dvec2 centreOf(const MapLayout& layout, Cell cell) {
        // Cells count upward from the middle and pixels downward from the top left, hence the
        // minus. On a map of 13 by 9, cell 0,0 has its centre at 260,180 and the top left cell,
        // -6,4, at 20,20.
        return (glm::dvec2(layout.size) / 2.0 + glm::dvec2(cell.x, -cell.y)) * double{kCellPixels};
    }

    void paintLayer(PictureCanvas& canvas, const MapLayout& layout, const PaintedLayer& layer) const {
        for (size_t i = 0; i < layer.cells.size(); ++i) {
            // Zero marks a cell that this layer leaves empty. It has to be skipped, since taking
            // the first tile number from it would give no valid index.
            if (layer.cells[i] == 0) continue;
            // The flip flags share the number with the tile, so they are masked off before it can
            // serve as an index.
            const Picture& tile = tiles_[(layer.cells[i] & ~tileflip::kAll) - Tileset::kFirstGid];
            const glm::dvec2 corner = centreOf(layout, layout.cellAt(i)) - kCellPixels / 2.0;
            canvas.draw(tintedAndFlipped(tile, layer.tint, layer.cells[i]), corner.x, corner.y);
        }
    }

    static void paintDots(PictureCanvas& canvas, const MapLayout& layout, const std::vector<Marker>& markers,
                          glm::dvec3 colour) {
        cairo_set_source_rgb(canvas.get(), colour.r, colour.g, colour.b);
        for (const Marker& marker : markers) {
            const glm::dvec2 centre = centreOf(layout, marker.cell);
            cairo_arc(canvas.get(), centre.x, centre.y, kCellPixels / 3.0, 0, 2 * std::numbers::pi);
            // Filling also clears the path, so the next dot starts afresh.
            cairo_fill(canvas.get());
        }
    }

    const Tileset& tileset_;
    std::vector<Picture> tiles_;
    std::map<std::string, Piece> scenery_;
};

}  // namespace

void previewMaps(JobContext& job, std::span<const MapLayout> layouts, const Tileset& tileset,
                 std::span<const Drawing> scenery) {
    const MapPainter painter(tileset, scenery, job.diagnostics());
    std::map<size_t, std::vector<SheetFrame>> sheets;
    for (size_t i = 0; i < layouts.size(); ++i) {
        const Picture picture = painter.paint(layouts[i]);
        const std::string name = fmt::format("map{}.png", layouts[i].id);
        job.preview(name, picture.toPng());
        const Picture thumbnail = scaled(picture, kThumbnailScale);
        // Sheets are numbered from 0 here and from 1 in their file names: the 21st map, at index
        // 20, goes to maps2.png.
        sheets[i / kMapsPerSheet].push_back({name, thumbnail, Vec2(thumbnail.width, thumbnail.height)});
    }
    for (const auto& [number, frames] : sheets)
        job.preview(fmt::format("maps{}.png", number + 1), contactSheet(frames, 1));
}

}  // namespace velor
