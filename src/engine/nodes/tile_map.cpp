/*
 * Reads a TMX map into layers of packed cells and a table of tiles indexed by global id, then
 * draws the cells in view. Loading takes the tilesets first and the layers next, then works out
 * from both which map cells are wholly covered. Drawing turns the window's visible area into map
 * points, and either draws tile by tile or shows a picture kept by the renderer, which the same
 * tile drawing fills. Stored rows run down from the top while drawn levels run up from the bottom,
 * so lookups convert between them.
 */
#include "engine/nodes/tile_map.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include <pugixml.hpp>
#include <zlib.h>

#include "engine/assets.h"
#include "engine/codec.h"
#include "engine/files.h"
#include "engine/numbers.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_coordinates.h"
#include "engine/stage.h"
#include "engine/strings.h"

namespace velor {
namespace {

// Flags in the top bits of a stored cell, which may be combined: 0xA0000005 is tile 5, flipped
// across and diagonally.
constexpr std::uint32_t kFlippedAcross = 0x80000000;
constexpr std::uint32_t kFlippedUpDown = 0x40000000;
constexpr std::uint32_t kFlippedDiagonally = 0x20000000;
constexpr std::uint32_t kGidBits = 0x0FFFFFFF;

/// Bounds what a damaged file can make us allocate.
constexpr int kLongestSide = 1024;
// Limits a tileset's first id, not its tile count. With the largest grid the id table still ends
// at 65536 + 1024 * 1024 = 1114112 entries.
constexpr int kMostTiles = 1 << 16;

/// Held about what shows, so that the view moves a while before the picture is drawn again.
constexpr float kPictureMarginTiles = 2;
/// How near the held picture's edge the view comes before its tilesets are decoded again, if they were let go.
constexpr float kPrefetchMarginTiles = 1;

using Cells = std::vector<std::uint32_t>;

// One piece that does not start with a number, or is empty, discards all the cells, and readLayer
// then refuses the layer for its count.
Cells readCsv(std::string_view text) {
    Cells cells;
    for (std::string_view piece : split(text, ',')) {
        piece = trimmed(piece);
        if (std::from_chars(piece.data(), piece.data() + piece.size(), cells.emplace_back()).ec != std::errc{})
            return {};
    }
    return cells;
}

Cells readBase64(std::string_view text, std::string_view compression, std::size_t count) {
    const std::string bytes = base64Decode(text);
    Cells cells(count);
    const uLongf wanted = count * sizeof(std::uint32_t);
    if (compression.empty() && bytes.size() == wanted) {
        std::memcpy(cells.data(), bytes.data(), wanted);
        return cells;
    }
    // uncompress takes the room it has from `length` and leaves there what it wrote. Too much data
    // fails for want of room, and too little shows as a shorter length.
    uLongf length = wanted;
    const int result = uncompress(reinterpret_cast<Bytef*>(cells.data()), &length,
                                  reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    return result == Z_OK && length == wanted ? cells : Cells{};
}

/// "#rrggbb". Anything else is white.
Color readTint(std::string_view text) {
    std::uint32_t rgb = 0xFFFFFF;
    if (text.size() == 7) std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

std::optional<TileLayer> readLayer(pugi::xml_node element) {
    TileLayer layer{element.attribute("name").value(),
                    element.attribute("width").as_int(),
                    element.attribute("height").as_int(),
                    element.attribute("visible").as_bool(true),
                    readTint(element.attribute("tintcolor").value()),
                    {}};
    // Must come before the product below, which within these limits is at most 1048576 and fits an
    // int. An absent attribute reads as 0 and is refused too.
    if (!isBetween(layer.columns, 1, kLongestSide) || !isBetween(layer.rows, 1, kLongestSide)) return std::nullopt;

    const auto count = static_cast<std::size_t>(layer.columns * layer.rows);
    const pugi::xml_node data = element.child("data");
    layer.cells = data.attribute("encoding").value() == std::string_view("csv")
                      ? readCsv(data.child_value())
                      : readBase64(data.child_value(), data.attribute("compression").value(), count);
    // Drawing indexes the cells by row and column without checking their number, so the count has
    // to be exact.
    return layer.cells.size() == count ? std::optional(std::move(layer)) : std::nullopt;
}

/// "x,y,width,height" within a tile of this size. Nothing if it is absent or does not fit.
std::optional<Rect> readInk(std::string_view text, Vec2 tileSize) {
    const std::vector<std::string_view> numbers = split(text, ',');
    if (numbers.size() != 4) return std::nullopt;
    std::array<int, 4> box{};
    for (std::size_t i = 0; i < box.size(); ++i) {
        const std::optional<int> number = parseInt(trimmed(numbers[i]));
        if (!number || *number < 0) return std::nullopt;
        box[i] = *number;
    }
    const Rect ink{Vec2{box[0], box[1]}, Vec2{box[2], box[3]}};
    if (ink.right() > tileSize.x || ink.top() > tileSize.y) return std::nullopt;
    return ink;
}

bool readTileset(pugi::xml_node element, std::string_view mapPath, std::vector<TileMap::Tile>& tiles) {
    const auto pair = [](pugi::xml_node node, const char* x, const char* y) {
        return Vec2{node.attribute(x).as_float(), node.attribute(y).as_float()};
    };
    const pugi::xml_node image = element.child("image");
    const Vec2 imageSize = pair(image, "width", "height");
    const Vec2 tileSize = pair(element, "tilewidth", "tileheight");
    const float margin = element.attribute("margin").as_float();
    const float spacing = element.attribute("spacing").as_float();
    // The last tile has no gap after it, so one spacing is added before dividing. An image 144
    // wide with margin 1, spacing 2 and tiles of 16 gives (144 - 2 + 2) / 18 = 8 columns. A zero
    // divisor gives infinity or not-a-number, which toInt turns into an extreme int or 0, and the
    // range check refuses those.
    const Vec2 grid = (imageSize - 2 * margin + spacing) / (tileSize + spacing);
    const int columns = toInt(grid.x);
    const int rows = toInt(grid.y);
    const int firstGid = element.attribute("firstgid").as_int();
    if (!isBetween(columns, 1, kLongestSide) || !isBetween(rows, 1, kLongestSide) ||
        !isBetween(firstGid, 1, kMostTiles)) {
        return false;
    }

    Texture& texture = Stage::current().assets().texture(mapPath, image.attribute("source").value());
    // Never shrinks the table, so tilesets may come in any order. Ids that belong to no tileset
    // keep a null texture, as does 0, and are drawn as empty.
    tiles.resize(std::max(tiles.size(), static_cast<std::size_t>(firstGid + columns * rows)));
    const auto cornerOf = [&](int i) { return margin + Vec2{i % columns, i / columns} * (tileSize + spacing); };
    for (int i = 0; i < columns * rows; ++i) {
        tiles[firstGid + i] = {&texture, textureCoordinates({cornerOf(i), tileSize}, imageSize)};
    }
    for (const pugi::xml_node said : element.children("tile")) {
        const int id = said.attribute("id").as_int(-1);
        if (!isBetween(id, 0, columns * rows - 1)) continue;
        TileMap::Tile& tile = tiles[firstGid + id];
        const auto property = [&](const char* name) {
            return said.child("properties").find_child_by_attribute("property", "name", name).attribute("value");
        };
        tile.opaque = property("opaque").as_bool();
        const std::optional<Rect> ink = readInk(property("ink").value(), tileSize);
        if (!ink) continue;
        tile.uv = textureCoordinates({cornerOf(id) + ink->origin, ink->size}, imageSize);
        // The ink is measured down from the tile's top, but `shown` up from its bottom, in
        // fractions of the tile. In a tile of 16 by 16, "2,4,8,6" ends 10 pixels down, so the
        // origin is (2, 16 - 10) / 16 = (0.125, 0.375) and the size (0.5, 0.375).
        tile.shown = {Vec2{ink->left(), tileSize.y - ink->top()} / tileSize, ink->size / tileSize};
    }
    return true;
}

/// How a cell's flip bits turn a tile that is centred on the origin.
Rect grownBy(const Rect& area, Vec2 margin) {
    return {area.origin - margin, area.size + 2.0f * margin};
}

// The diagonal flip comes first and the mirrors after it. It sends (x, y) to (-y, -x), which
// leaves the top left corner in place; a flip across then takes that corner to the top right, so
// the two together make a quarter turn clockwise.
Affine flipOf(std::uint32_t cell) {
    const Affine mirror{{cell & kFlippedAcross ? -1 : 1, 0}, {0, cell & kFlippedUpDown ? -1 : 1}};
    return cell & kFlippedDiagonally ? mirror * Affine{{0, -1}, {-1, 0}} : mirror;
}

}  // namespace

int TileLayer::gidAt(int column, int row) const {
    if (!isBetween(column, 0, columns - 1) || !isBetween(row, 0, rows - 1)) return 0;
    return static_cast<int>(cells[row * columns + column] & kGidBits);
}

TileMap::TileMap(std::string_view path) {
    if (load(path)) return;
    // Drops the layers read before the failure, so that nothing is drawn. The size needs no reset,
    // as load sets it only after everything has been read.
    layers_.clear();
    Stage::current().assets().reportMissing("map", path);
}

bool TileMap::load(std::string_view path) {
    // pugixml parses in place and the document points into `text`, so `text` is declared first to
    // outlive it. An unreadable file becomes empty text, which does not parse.
    std::string text = Stage::current().assets().files().readAsset(path).value_or("");
    pugi::xml_document document;
    if (!document.load_buffer_inplace(text.data(), text.size())) return false;

    const pugi::xml_node map = document.child("map");
    tileSize_ = {map.attribute("tilewidth").as_int(), map.attribute("tileheight").as_int()};
    if (tileSize_.x <= 0 || tileSize_.y <= 0) return false;
    for (const pugi::xml_node element : map.children("tileset")) {
        if (!readTileset(element, path, tiles_)) return false;
    }
    for (const pugi::xml_node element : map.children("layer")) {
        std::optional<TileLayer> layer = readLayer(element);
        if (!layer) return false;
        layers_.push_back(std::move(*layer));
    }
    cells_ = {map.attribute("width").as_int(), map.attribute("height").as_int()};
    setSize(Vec2(cells_) * tileSize_);
    findHiddenCells();
    findTextures();
    return true;
}

void TileMap::findTextures() {
    for (const Tile& tile : tiles_) {
        if (tile.texture && std::ranges::find(textures_, tile.texture) == textures_.end())
            textures_.push_back(tile.texture);
    }
}

// Marks the cells that hidesAllUnder looks up. It runs once, at loading, so a later change to a
// layer's cells or visibility would need it again.
void TileMap::findHiddenCells() {
    const int columns = cells_.x;
    const int rows = cells_.y;
    hiddenCells_.assign(static_cast<std::size_t>(columns) * rows, false);
    for (const TileLayer& layer : layers_) {
        if (!layer.visible) continue;
        // Levels run from the bottom, as the layers are drawn.
        for (int level = 0; level < std::min(rows, layer.rows); ++level) {
            for (int column = 0; column < std::min(columns, layer.columns); ++column) {
                // In a layer of 10 rows on a map of 12, level 0 is the layer's row 9 and the map's
                // row 11.
                const std::uint32_t gid = layer.cells[(layer.rows - 1 - level) * layer.columns + column] & kGidBits;
                if (gid >= tiles_.size() || !tiles_[gid].texture) continue;
                const Tile& tile = tiles_[gid];
                if (tile.opaque && tile.shown == Rect{{0, 0}, {1, 1}})
                    hiddenCells_[(rows - 1 - level) * columns + column] = true;
            }
        }
    }
}

const TileLayer* TileMap::layer(std::string_view name) const {
    const auto found = std::ranges::find(layers_, name, &TileLayer::name);
    return found == layers_.end() ? nullptr : &*found;
}

void TileMap::draw(Renderer& renderer, const Paint& paint) {
    const Rect seen = paint.transform.inverse().bounds(renderer.visibleArea());
    if (!holdsPicture_ || !drawHeldPicture(renderer, paint, seen)) drawTiles(renderer, paint, seen);
}

void TileMap::drawTiles(Renderer& renderer, const Paint& paint, const Rect& seen) const {
    // With tiles of 16, a view from 40 to 100 takes columns 2 to 6. A last column that the view
    // only touches is included, which costs a little but leaves no gap.
    const int firstColumn = std::max(toInt(seen.left() / tileSize_.x), 0);
    const int firstLevel = std::max(toInt(seen.bottom() / tileSize_.y), 0);
    for (const TileLayer& layer : layers_) {
        if (!layer.visible) continue;
        const Paint tinted{paint.transform, paint.tint * Tint::of(layer.tint, 255)};
        const int lastColumn = std::min(toInt(seen.right() / tileSize_.x), layer.columns - 1);
        const int lastLevel = std::min(toInt(seen.top() / tileSize_.y), layer.rows - 1);
        // Rows run from the top, levels from the bottom.
        for (int level = firstLevel; level <= lastLevel; ++level) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const std::uint32_t cell = layer.cells[(layer.rows - 1 - level) * layer.columns + column];
                drawCell(renderer, cell, {Vec2{column, level} * tileSize_, tileSize_}, tinted);
            }
        }
    }
}

// The picture's pixels lie on the window's, so that each is the window's pixel as the tiles would leave it. A view
// that moves by less than a pixel, as on a window whose points are not whole pixels, draws the tiles until it stops.
bool TileMap::drawHeldPicture(Renderer& renderer, const Paint& paint, const Rect& seen) {
    const Affine& toWindow = paint.transform;
    if (!toWindow.isUpright() || toWindow.x.x <= 0 || toWindow.y.y <= 0) return false;
    const Rect wanted = seen.intersection({{0, 0}, size()});
    if (wanted.size.x <= 0 || wanted.size.y <= 0) return true;

    const Vec2 pixelsPerPoint = renderer.pixelsPerPoint();
    // How far into a window pixel the area's lower left corner falls. Scrolling by whole pixels
    // leaves this unchanged, so the picture can still be used.
    const auto phaseOf = [&](const Rect& area) { return glm::fract(toWindow.apply(area.origin) * pixelsPerPoint); };
    // The window's area of the picture, grown out to whole pixels.
    const auto onWholePixels = [&](const Rect& area) { return renderer.onWholePixels(toWindow.bounds(area)); };
    const Vec2 scale = Vec2{toWindow.x.x, toWindow.y.y} * pixelsPerPoint;
    // Combines zoom, position within a pixel and tint, so that a change in one of them makes the
    // held picture out of date.
    const auto keyOf = [&](Vec2 phase) {
        std::uint64_t key = 0;
        for (const float figure : {scale.x, scale.y, phase.x, phase.y})
            key = key * 1000003 + std::hash<float>{}(figure);
        const Tint tint = paint.tint;
        return key * 1000003 + (tint.r << 24 | tint.g << 16 | tint.b << 8 | tint.a);
    };
    const Renderer::Picture* picture = renderer.picture(this);
    // The renderer drops pictures that go unshown for a while, so there may be none even though
    // pictured_ is set.
    const bool current = picture && pictured_.contains(wanted) && picture->key == keyOf(phaseOf(pictured_));
    if (!current) {
        const Vec2 phase = phaseOf(wanted);
        // lastPhase_ starts at -1, at least 1 away from any fraction, so the first attempt draws
        // the tiles and a later one makes the picture.
        const bool steady = glm::all(glm::lessThan(glm::abs(phase - std::exchange(lastPhase_, phase)), Vec2(1e-4f)));
        if (!steady) return false;
        // Set first, since the area and key below are computed from it. With tiles of 16, a view
        // from 96 to 368 gives a picture from 64 to 400, unless the map ends sooner.
        pictured_ = grownBy(wanted, kPictureMarginTiles * tileSize_).intersection({{0, 0}, size()});
        // The renderer shifts its origin to the picture's area, so the tiles are drawn with the
        // same paint as in the window. The lambda runs before drawPicture returns, so its
        // references stay valid.
        picture = renderer.drawPicture(this, onWholePixels(pictured_), keyOf(phaseOf(pictured_)),
                                       [&] { drawTiles(renderer, paint, pictured_); });
        if (!picture) return false;
    }
    // Past the map's edge the picture is clear, and must let what lies under it show.
    const bool opaque = paint.tint.a == 255 && Rect{{0, 0}, size()}.contains(seen) && hidesAllUnder(wanted);
    renderer.show(*picture, onWholePixels(pictured_), opaque);
    // While the view stays put its tilesets may be let go; once it nears the edge they come back before they are
    // wanted.
    if (!reachableBeforeRedraw().contains(wanted)) {
        for (Texture* texture : textures_) renderer.prefetch(*texture);
    }
    return true;
}

// A side of the picture on the map's edge is never crossed.
Rect TileMap::reachableBeforeRedraw() const {
    // For the picture from 64 to 400 on a map 640 wide, this gives 80 to 384: the view can move
    // one tile before the tilesets are fetched, and a second before a redraw. The size is kept
    // from going below zero.
    const Vec2 margin = kPrefetchMarginTiles * tileSize_;
    const Vec2 mapEnd = size();
    Vec2 low = pictured_.origin;
    Vec2 high = pictured_.origin + pictured_.size;
    for (const int axis : {0, 1}) {
        if (low[axis] > 0) low[axis] += margin[axis];
        if (high[axis] < mapEnd[axis]) high[axis] -= margin[axis];
    }
    return {low, glm::max(high - low, Vec2(0, 0))};
}

bool TileMap::hidesAllUnder(const Rect& area) const {
    const int columns = cells_.x;
    const int rows = cells_.y;
    const int firstColumn = std::max(toInt(area.left() / tileSize_.x), 0);
    const int firstLevel = std::max(toInt(area.bottom() / tileSize_.y), 0);
    // Rounding up and taking one off leaves out a cell that the area only touches: with tiles of
    // 16, a right edge at 64 gives column 3, not 4.
    const int lastColumn = std::min(toInt(std::ceil(area.right() / tileSize_.x)) - 1, columns - 1);
    const int lastLevel = std::min(toInt(std::ceil(area.top() / tileSize_.y)) - 1, rows - 1);
    for (int level = firstLevel; level <= lastLevel; ++level) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (!hiddenCells_[(rows - 1 - level) * columns + column]) return false;
        }
    }
    return true;
}

void TileMap::drawCell(Renderer& renderer, std::uint32_t cell, const Rect& place, const Paint& paint) const {
    const std::uint32_t gid = cell & kGidBits;
    if (gid >= tiles_.size() || !tiles_[gid].texture) return;
    const Tile& tile = tiles_[gid];
    if (tile.shown.size.x <= 0 || tile.shown.size.y <= 0) return;
    const auto shownIn = [&](const Rect& cellRect) {
        return Rect{cellRect.origin + tile.shown.origin * cellRect.size, tile.shown.size * cellRect.size};
    };
    if (cell == gid) return renderer.quad(*tile.texture, shownIn(place), tile.uv, paint, tile.opaque);

    // The flip works about the origin, so the cell is centred there and then moved to its place.
    // The shown part is taken before the flip and so turns with the tile: a left half from -8 to
    // 0, flipped across, lands on 0 to 8, the right half.
    Affine flip = flipOf(cell);
    flip.origin = place.centre();
    renderer.quad(*tile.texture, shownIn(Rect::around({0, 0}, place.size)), tile.uv,
                  {paint.transform * flip, paint.tint}, tile.opaque);
}

}  // namespace velor
