#pragma once

#include "engine/nodes/node.h"

namespace velor {

struct Texture;

struct TileLayer {
    std::string name;
    int columns = 0;
    int rows = 0;
    bool visible = true;
    Color tint;
    std::vector<std::uint32_t> cells;  ///< row by row from the top, with their flip bits

    /// The tile's global id, without flip bits. 0 for an empty cell, and outside the layer.
    int gidAt(int column, int row) const;
};

/// An orthogonal TMX map with embedded tilesets (margin and spacing are honoured) and layers in CSV or base64, plain
/// or zlib. Its size is the map's. A layer with `visible="0"` is not drawn, and `tintcolor` is honoured. A tile whose
/// boolean property "opaque" is true has no pixel that is not wholly opaque, and is drawn without blending; one whose
/// property "ink" holds "x,y,width,height" shows nothing outside those pixels of it, from its top left, and is drawn
/// only there. A missing or damaged file gives an empty map.
class TileMap : public Node {
public:
    explicit TileMap(std::string_view path);

    /// Null if there is none of that name.
    const TileLayer* layer(std::string_view name) const;
    Vec2 tileSize() const { return tileSize_; }

    /// From now on draws its layers once into a picture of what shows and a few tiles about it, and shows that, as
    /// long as the view stays within it and on the same pixels. What the picture shows is what the tiles would.
    void holdPicture() { holdsPicture_ = true; }

    struct Tile {
        Texture* texture = nullptr;
        Rect uv;
        bool opaque = false;
        Rect shown{{0, 0}, {1, 1}};  ///< the part of its cell that it is drawn over, from the lower left
    };

protected:
    void draw(Renderer& renderer, const Paint& paint) override;

private:
    bool load(std::string_view path);
    void findHiddenCells();
    void findTextures();
    void drawTiles(Renderer& renderer, const Paint& paint, const Rect& seen) const;
    void drawCell(Renderer& renderer, std::uint32_t cell, const Rect& place, const Paint& paint) const;
    /// False where the tiles are to be drawn instead.
    bool drawHeldPicture(Renderer& renderer, const Paint& paint, const Rect& seen);
    /// The part of the held picture within which the view may move before its tiles are needed again.
    Rect reachableBeforeRedraw() const;
    /// Whether some tile hides every pixel of each cell under this part of the map.
    bool hidesAllUnder(const Rect& area) const;

    Vec2 tileSize_{0, 0};
    glm::ivec2 cells_{0, 0};  ///< across and up
    std::vector<TileLayer> layers_;
    std::vector<Tile> tiles_;         ///< by global id
    std::vector<bool> hiddenCells_;   ///< by the map's cells, row by row from the top
    std::vector<Texture*> textures_;  ///< of its tilesets

    bool holdsPicture_ = false;
    Rect pictured_;  ///< the part of the map in the held picture
    Vec2 lastPhase_{-1, -1};
};

}  // namespace velor
