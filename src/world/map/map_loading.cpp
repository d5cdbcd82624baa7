/*
 * Builds a map from its tile file and moves the camera over it. updateMap must come first: it
 * clears the old map, sets the node that id() and nodeType() read, and creates the physics and the
 * objects that the tile layers call for. The camera is the position of the root node: centreCamera
 * places it outright, and followHero then shifts it as the hero moves.
 */
#include <algorithm>

#include "core/player_class.h"
#include "engine/nodes/tile_map.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "world/map/map_points.h"
#include "world/map/physics.h"
#include "world/map_class.h"

namespace velor {
namespace {

constexpr Vec2 kScreen{800, 480};
constexpr float kTileSize = 64;
constexpr int kGroundZ = -100'000;
/// A higher tile of the obstacle layer blanks its cell in all three layers.
constexpr int kLastObstacle = 72;

/// The camera positions that keep the screen within a map.
struct CameraBounds {
    explicit CameraBounds(Vec2 mapSize) : min(truncated(kScreen - mapSize * 0.5f)), max(truncated(mapSize * 0.5f)) {}

    Vec2 min;
    Vec2 max;
};

}  // namespace

MapClass::MapClass(Node& scene, PlayerClass& player, Random& random)
    : root(share(scene.add({.anchor = anchor::kCentre}))), player_(player), random_(random) {}

MapClass::~MapClass() = default;

std::string MapClass::tileMapPath() const {
    return formatText("map/tmx/mapgame%d.tmx", id());
}

int MapClass::id() const {
    return world->id;
}

int MapClass::nodeType() const {
    return world->nodeType;
}

// Only the address of the node is kept, so it must outlive its time as the current map.
void MapClass::updateMap(WorldObject& node) {
    clear();
    // Set before the tile map is added, as tileMapPath() takes the id from it.
    world = &node;
    auto& tileMap = root->add<TileMap>({.z = kGroundZ}, tileMapPath());
    tileMap.holdPicture();
    root->setSize(tileMap.size());
    root->setPosition(kScreen * 0.5f);
    // This destroys the previous physics; clear() has already cut the actors' pointers to their
    // bodies in it.
    physics_ = std::make_unique<Physics>(size());
    createFixturesObject(tileMap);
}

void MapClass::clear() {
    // The actors outlive their bodies by the rest of the frame.
    if (heroActor) heroActor->body = nullptr;
    // Done while the lists are still filled, since they are the way to reach the actors.
    for (MonterObject* actor : enemies) actor->body = nullptr;
    for (MonterObject* actor : allies) actor->body = nullptr;

    if (minimapLayer_) minimapLayer_->removeAllChildren();
    root->removeAllChildren();
    heroActor = nullptr;
    mountArmature = nullptr;
    wingNode = nullptr;
    lastHit = nullptr;
    actorIndex.clear();
    enemies.clear();
    allies.clear();
    portals.clear();
    npcs.clear();
    planes.clear();
}

void MapClass::createFixturesObject(const TileMap& tileMap) {
    const TileLayer* obstacles = tileMap.layer("Object");
    const TileLayer* places = tileMap.layer("Place");
    const TileLayer* people = tileMap.layer("Open");
    // Without an obstacle layer the map gets no portals or people either; the other two layers may
    // be missing.
    if (!obstacles) return;

    for (int row = 0; row < obstacles->rows; ++row) {
        for (int column = 0; column < obstacles->columns; ++column) {
            // Rows count from the top but y from the bottom: of 10 rows, row 0 in column 2 has its
            // centre at (2.5, 9.5) * 64 = (160, 608).
            const Vec2 centre = (Vec2(column, obstacles->rows - 1 - row) + 0.5f) * kTileSize;
            const int obstacle = obstacles->gidAt(column, row);
            if (obstacle > kLastObstacle) continue;
            if (obstacle != 0) addObstacle(obstacle, centre);
            // The tile number is itself the id of the map or person, and 0 is an empty cell.
            if (const int mapId = places ? places->gidAt(column, row) : 0) addPlaceToMap(mapId, centre);
            if (const int npcId = people ? people->gidAt(column, row) : 0) addNPCToMap(npcId, centre);
        }
    }
}

void MapClass::stepPhysics(float seconds) {
    physics_->step(seconds);
}

// Where the root must be for the hero to stand mid-screen: with centre() at x 1000 and the hero at
// 1300, 1000 - 1300 + 400 = 100. It needs heroActor, which clear() sets to null.
Vec2 MapClass::centredCamera() const {
    return truncated(centre() - heroActor->position() + kScreen * 0.5f);
}

void MapClass::centreCamera() {
    const CameraBounds bounds(size());
    const Vec2 wanted = centredCamera();
    // Not std::clamp: on a map smaller than the screen the bounds cross.
    root->setX(std::max(std::min(wanted.x, bounds.max.x), bounds.min.x));
    // The lower bound is applied last and so wins when the bounds cross.
    root->setY(std::max(std::min(wanted.y, bounds.max.y), bounds.min.y));
}

// Each axis moves only while its target lies strictly within the bounds and otherwise keeps its
// last value. On an axis where the map is smaller than the screen it never moves, so centreCamera
// has to place it.
void MapClass::followHero() {
    const CameraBounds bounds(size());
    const Vec2 wanted = centredCamera();
    if (wanted.x > bounds.min.x && wanted.x < bounds.max.x) root->setX(wanted.x);
    if (wanted.y > bounds.min.y && wanted.y < bounds.max.y) root->setY(wanted.y);
}

}  // namespace velor
