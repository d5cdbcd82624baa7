#pragma once

#include <map>
#include <span>

#include "bake/draw/drawing.h"
#include "bake/maps/map_layout.h"

namespace velor {

/// How a tile is turned in its cell. The diagonal flip comes first.
namespace tileflip {
constexpr uint32_t kAcross = 0x80000000;
constexpr uint32_t kUpDown = 0x40000000;
constexpr uint32_t kDiagonal = 0x20000000;
constexpr uint32_t kAll = kAcross | kUpDown | kDiagonal;
}  // namespace tileflip

/// Of a tile's pixels.
struct TileInk {
    bool opaque = false;  ///< nothing shows through it
    /// The pixels outside which nothing shows, not even through filtering; empty if none does.
    PixelBox box;
};

/// The tiles of content/art/maps/ground.svg, known by their frames' names.
class Tileset {
public:
    /// The global ids below are markers: kinds of obstacle, NPC ids and map ids.
    static constexpr uint32_t kFirstGid = 257;
    static constexpr int kTilePixels = 80;
    /// Each tile's edge is repeated this far, so that filtering never takes in a neighbour.
    static constexpr int kExtrusion = 1;
    static constexpr int kColumns = 13;

    explicit Tileset(std::vector<Drawing> drawings);

    std::span<const Drawing> drawings() const { return drawings_; }
    /// 0 if there is no such tile.
    uint32_t gidOf(const std::string& name) const;
    glm::ivec2 imageSize() const;

    /// Each tile's picture, in the order of the global ids.
    std::vector<Picture> renderTiles(Diagnostics& diagnostics) const;
    /// What the game needs to know of each tile's pixels, by its place in the tileset.
    std::vector<TileInk> inkOfTiles(Diagnostics& diagnostics) const;
    Picture assemble(std::span<const Picture> tiles) const;

private:
    std::vector<Drawing> drawings_;
    std::map<std::string, uint32_t> gids_;
};

struct PaintedLayer {
    std::string name;
    uint32_t tint = 0xFFFFFF;
    std::vector<uint32_t> cells;  ///< Global ids with their flips, row by row from the top.
};

/// The layers that are drawn, from the bottom up. A cell that an upper ground fills is left empty in those below, so
/// the screen is covered little more than once.
std::vector<PaintedLayer> cutIntoTiles(const MapLayout& layout, const Tileset& tileset);

}  // namespace velor
