/*
 * Numbers the ground's tiles, draws them into one image, and chooses the tile for each cell of a
 * map. Ids follow the order of the drawings, and the image is filled in that same order, so the
 * two must not be sorted apart. Layers are cut from the top ground down, with a shared record of
 * the cells already filled, and turned round at the end. Edges are matched by the depths at a
 * cell's four corners: the tileset holds each edge in one position, and flips supply the others.
 */
#include "bake/maps/tileset.h"

#include <algorithm>

#include <fmt/format.h>

namespace velor {
namespace {

// The tile with its repeated edge on both sides: 80 + 2 * 1 = 82 pixels.
constexpr int kPitch = Tileset::kTilePixels + 2 * Tileset::kExtrusion;
/// A texture's plain surface is this grey, which leaves room for highlights under the layer's tint.
constexpr uint32_t kPlainGrey = 0xDD;
constexpr int kFillVariants = 4;

/// A ground's depths at a tile's corners: top left, top right, bottom left, bottom right.
using Corners = std::array<float, 4>;

// Divides each channel by the plain grey, so that the grey under the tint comes out near the
// wanted colour: 0x66 becomes 117, and 117 * 221 / 255 is about 101 again. Channels brighter than
// 0xDD would pass 255 and are cut to it.
uint32_t tintFor(uint32_t colour) {
    uint32_t tint = 0;
    for (const int shift : {0, 8, 16}) tint |= std::min((colour >> shift & 0xFF) * 0xFF / kPlainGrey, 0xFFu) << shift;
    return tint;
}

/// The corners of the tile that, flipped so, shows the given ones.
Corners beforeFlipping(Corners c, uint32_t flips) {
    if (flips & tileflip::kUpDown) c = {c[2], c[3], c[0], c[1]};
    if (flips & tileflip::kAcross) c = {c[1], c[0], c[3], c[2]};
    if (flips & tileflip::kDiagonal) c = {c[0], c[2], c[1], c[3]};
    return c;
}

/// In quarters of the side from the inner corner. Both cells along a side find the same, so their edges meet.
int crossing(float inner, float outer) {
    // Inner is above 0 and outer is not, so the divisor is positive. Depths 1 and -3 give 1, and 1
    // and -1 give 2. The clamp keeps the edge off the corners themselves.
    return std::clamp(static_cast<int>(4 * inner / (inner - outer) + 0.5f), 1, 3);
}

/// Empty if the tileset has this edge only in another position.
std::string edgeName(const Corners& c) {
    const auto name = [](const char* shape, int first, int second) {
        // Of two mirrored edges only the one with the smaller number first has a tile; the empty
        // name makes edgeTile try another turn.
        return first <= second ? fmt::format("{} {} {}", shape, first, second) : std::string();
    };
    const std::array inside{c[0] > 0, c[1] > 0, c[2] > 0, c[3] > 0};
    if (inside == std::array{true, false, false, false})
        return name("corner", crossing(c[0], c[1]), crossing(c[0], c[2]));
    if (inside == std::array{true, true, false, false}) return name("side", crossing(c[0], c[2]), crossing(c[1], c[3]));
    if (inside == std::array{false, true, true, true}) return name("notch", crossing(c[1], c[0]), crossing(c[2], c[0]));
    return {};
}

uint32_t edgeTile(const Tileset& tileset, const std::string& texture, const Corners& corners) {
    for (uint32_t turn = 0; turn < 8; ++turn) {
        // The diagonal is the lowest of the three flip bits, so counting from 0 to 7 runs through
        // every combination. For corners 1, -1, -3, -2 the first try would be "corner 2 1" and has
        // no name; the diagonal flip makes it "corner 1 2".
        const uint32_t flips = turn * tileflip::kDiagonal;
        const std::string name = edgeName(beforeFlipping(corners, flips));
        if (!name.empty()) return tileset.gidOf(texture + " " + name) | flips;
    }
    // Reached when just two opposite corners are inside, which no edge shape describes. The cell
    // stays empty.
    return 0;
}

uint32_t mirrorAt(Cell cell, uint32_t seed) {
    // A different seed from the one that picks the variant, so that the same cell does not use one
    // chance for both.
    return chanceAt(cell, seed + 1) < 0.5f ? tileflip::kAcross : 0;
}

// Must be called from the top ground down with the same `filled`. Only a cell with all four
// corners inside is marked there; an edge tile leaves part of the cell open, so the grounds below
// still have to be drawn.
PaintedLayer groundLayer(const MapLayout& layout, const Ground& ground, const Tileset& tileset,
                         std::vector<bool>& filled) {
    PaintedLayer layer{"Ground: " + ground.name, tintFor(ground.colour), std::vector<uint32_t>(layout.cellCount())};
    for (size_t i = 0; i < layer.cells.size(); ++i) {
        const Cell cell = layout.cellAt(i);
        const int inside = layout.cornersInside(ground, cell);
        if (filled[i] || inside == 0) continue;
        if (inside == 4) {
            // A chance of 0.6 gives 1 + 2, the third variant. The chance has to stay below 1, or
            // the number would pass the last one.
            const int variant = 1 + static_cast<int>(chanceAt(cell, layout.seed) * kFillVariants);
            layer.cells[i] =
                tileset.gidOf(fmt::format("{} fill {}", ground.texture, variant)) | mirrorAt(cell, layout.seed);
            filled[i] = true;
        } else {
            Corners corners{};
            std::ranges::transform(layout.cornersOf(cell), corners.begin(),
                                   [&](size_t at) { return ground.depths[at]; });
            layer.cells[i] = edgeTile(tileset, ground.texture, corners);
        }
    }
    return layer;
}

}  // namespace

Tileset::Tileset(std::vector<Drawing> drawings) : drawings_(std::move(drawings)) {
    uint32_t gid = kFirstGid;
    for (Drawing& drawing : drawings_) {
        drawing.size = {kCellSide, kCellSide};
        drawing.density = float{kTilePixels} / kCellSide;
        // If two drawings share a name, the later id is found by name, but both keep their place
        // in the image.
        gids_[drawing.name] = gid++;
    }
}

uint32_t Tileset::gidOf(const std::string& name) const {
    const auto found = gids_.find(name);
    return found == gids_.end() ? 0 : found->second;
}

glm::ivec2 Tileset::imageSize() const {
    // Rounds the rows up: 14 tiles need (14 + 12) / 13 = 2 rows, an image of 1066 by 164 pixels.
    return glm::ivec2(kColumns, (static_cast<int>(drawings_.size()) + kColumns - 1) / kColumns) * kPitch;
}

std::vector<Picture> Tileset::renderTiles(Diagnostics& diagnostics) const {
    std::vector<Picture> tiles;
    for (const Drawing& drawing : drawings_) tiles.push_back(render(drawing, diagnostics));
    return tiles;
}

std::vector<TileInk> Tileset::inkOfTiles(Diagnostics& diagnostics) const {
    std::vector<TileInk> inks;
    for (const Picture& tile : renderTiles(diagnostics)) {
        // The top byte is the alpha. A tile without any visible pixel gets an empty box directly.
        const bool blank = std::ranges::all_of(tile.pixels, [](uint32_t pixel) { return pixel >> 24 == 0; });
        inks.push_back({tile.isOpaque(), blank ? PixelBox{} : tile.filteredInkBox()});
    }
    return inks;
}

Picture Tileset::assemble(std::span<const Picture> tiles) const {
    Picture image(imageSize().x, imageSize().y);
    int index = 0;
    for (const Picture& tile : tiles) {
        // Tile 15 goes to column 2 of row 1, at (164, 82). The tiles must come in the order of
        // renderTiles.
        image.pasteWithBleed(tile, index % kColumns * kPitch, index / kColumns * kPitch, kExtrusion);
        ++index;
    }
    return image;
}

std::vector<PaintedLayer> cutIntoTiles(const MapLayout& layout, const Tileset& tileset) {
    // The details lie on top, so they come first in this top-down list. They do not mark cells as
    // filled, and the ground beneath them is still drawn.
    std::vector<PaintedLayer> layers{{.name = "Details", .cells = std::vector<uint32_t>(layout.cellCount())}};
    for (const Detail& detail : layout.details)
        layers[0].cells[layout.indexOf(detail.cell)] = tileset.gidOf("detail " + detail.name);

    std::vector<bool> filled(layout.cellCount());
    for (auto ground = layout.grounds.rbegin(); ground != layout.grounds.rend(); ++ground) {
        layers.push_back(groundLayer(layout, *ground, tileset, filled));
    }
    // Drops the layers that hold no tile. Taking the maximum requires a map with at least one
    // cell.
    std::erase_if(layers, [](const PaintedLayer& layer) { return std::ranges::max(layer.cells) == 0; });
    std::ranges::reverse(layers);
    return layers;
}

}  // namespace velor
