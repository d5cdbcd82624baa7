/*
 * Writes one map as TMX text: two tilesets, the painted layers from the bottom up, and three
 * hidden layers of markers. In the marker layers a cell's number is not a picture but the id of an
 * obstacle, a portal or an NPC. A blank tileset claims those low numbers, so that the file stays a
 * well-formed tile map, and the ground's tiles start above them.
 */
#include "bake/maps/tmx.h"

#include <fmt/format.h>

namespace velor {
namespace {

constexpr int kMarkerColumns = 16;
constexpr int kMarkerPixels = 2;
// The markers take ids 1 to 16 * 16 = 256, so the ground must begin at 257. Changing either
// constant alone would make the ranges overlap or leave a gap.
static_assert(kMarkerColumns * kMarkerColumns + 1 == Tileset::kFirstGid);

std::string tilesetElement(uint32_t firstGid, std::string_view image, glm::ivec2 imageSize, int tilePixels, int margin,
                           std::span<const TileInk> inks = {}) {
    // A place in the grid includes the repeated edge on both sides: 1066 by 164 pixels over 82
    // gives 13 by 2. The tile count is therefore that of the places, even if the last row is not
    // full.
    const glm::ivec2 grid = imageSize / (tilePixels + 2 * margin);
    // The spacing is twice the margin because the repeated edges of two neighbours lie between
    // their tiles.
    std::string text =
        fmt::format(R"( <tileset firstgid="{}" name="{}" tilewidth="{side}" tileheight="{side}" margin="{}" )"
                    R"(spacing="{}" tilecount="{}" columns="{}" tilerendersize="grid">)"
                    "\n  <image source=\"{}\" width=\"{}\" height=\"{}\"/>\n",
                    firstGid, image.substr(0, image.find('.')), margin, 2 * margin, grid.x * grid.y, grid.x, image,
                    imageSize.x, imageSize.y, fmt::arg("side", tilePixels));
    for (int tile = 0; tile < std::ssize(inks); ++tile) {
        const auto [opaque, box] = inks[tile];
        std::string properties;
        if (opaque) properties += R"(<property name="opaque" type="bool" value="true"/>)";
        // The box is written only if it is smaller than the tile, so a tile without the property
        // is to be taken whole.
        if (box.width != tilePixels || box.height != tilePixels) {
            properties +=
                fmt::format(R"(<property name="ink" value="{},{},{},{}"/>)", box.x, box.y, box.width, box.height);
        }
        if (!properties.empty()) {
            text += fmt::format("  <tile id=\"{}\"><properties>{}</properties></tile>\n", tile, properties);
        }
    }
    return text + " </tileset>\n";
}

std::string layerElement(int id, const PaintedLayer& layer, glm::ivec2 size, const std::string& attribute) {
    std::string text = fmt::format(R"( <layer id="{}" name="{}" width="{}" height="{}" {}>)", id, layer.name, size.x,
                                   size.y, attribute);
    text += "\n  <data encoding=\"csv\">";
    for (size_t i = 0; i < layer.cells.size(); ++i) {
        // Starts a new line before the first cell of each row.
        if (i % static_cast<size_t>(size.x) == 0) text += '\n';
        text += std::to_string(layer.cells[i]) + ',';
    }
    // Overwrites the comma after the last number, which would otherwise announce one more value.
    // This relies on the layer having cells.
    text.back() = '\n';
    return text + "</data>\n </layer>\n";
}

// Cells without a marker hold 0, the number for no tile. If two markers share a cell, the later
// one stays.
PaintedLayer markerLayer(const char* name, const MapLayout& layout, const std::vector<Marker>& markers) {
    PaintedLayer layer{.name = name, .cells = std::vector<uint32_t>(layout.cellCount())};
    for (const Marker& marker : markers) layer.cells[layout.indexOf(marker.cell)] = static_cast<uint32_t>(marker.id);
    return layer;
}

}  // namespace

Picture markerImage() {
    // 32 by 32 pixels. encodeTmx works out the same size from the same constants, and the two must
    // agree.
    return {kMarkerColumns * kMarkerPixels, kMarkerColumns * kMarkerPixels};
}

std::string encodeTmx(const MapLayout& layout, std::span<const PaintedLayer> painted, const Tileset& tileset,
                      std::span<const TileInk> inks) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    text += fmt::format(R"(<map version="1.9" orientation="orthogonal" renderorder="right-down" width="{0}" )"
                        R"(height="{1}" tilewidth="{2}" tileheight="{2}" infinite="0">)"
                        "\n",
                        layout.size.x, layout.size.y, kCellSide);
    text += tilesetElement(1, kMarkerImage, glm::ivec2(kMarkerColumns * kMarkerPixels), kMarkerPixels, 0);
    text += tilesetElement(Tileset::kFirstGid, kGroundImage, tileset.imageSize(), Tileset::kTilePixels,
                           Tileset::kExtrusion, inks);
    // One count runs through the painted and the marker layers, so every layer's id is unique in
    // the map.
    int id = 0;
    for (const PaintedLayer& layer : painted) {
        // Padded to six digits, so a tint of 0xFF is written as #0000ff.
        text += layerElement(++id, layer, layout.size, fmt::format(R"(tintcolor="#{:06x}")", layer.tint));
    }
    for (const PaintedLayer& layer :
         {markerLayer("Object", layout, layout.obstacles), markerLayer("Place", layout, layout.portals),
          markerLayer("Open", layout, layout.npcs)}) {
        text += layerElement(++id, layer, layout.size, R"(visible="0")");
    }
    return text + "</map>\n";
}

}  // namespace velor
