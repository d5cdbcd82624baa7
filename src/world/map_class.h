#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "world/actors/monter_object.h"
#include "world/map/map_object.h"

namespace velor {

class Physics;
class Random;
class TileMap;
struct PlayerClass;
struct WorldObject;

/// A monster to be made: `map.addMonter({monsterid::kChief, 100, map.centre(), Variant::Boss})`.
struct Spawn {
    int kind = 0;
    int level = 1;  ///< Raised to 1 if it is less.
    Vec2 at{0, 0};
    Variant variant = Variant::Plain;
    Side side = Side::Enemy;
};

/// An actor as a map's files keep it.
struct StoredActor {
    ActorStats stats;
    Vec2 at{0, 0};
};

/// The lists change while they are walked: walk them by index. `root` owns the actors.
using ActorList = std::vector<MonterObject*>;

/// The map layer: the current map and all that stands on it. It lasts for the whole stay in the world and is reloaded
/// in place. Positions are map points, from the map's lower left corner.
class MapClass {
public:
    /// From this many enemies on, only bosses and elites are added.
    static constexpr int kEnemyCap = 18;
    /// The effect skeleton that marks where someone appears.
    static constexpr int kArrivalEffect = 0;

    /// Adds an empty `root` to `scene`.
    MapClass(Node& scene, PlayerClass& player, Random& random);
    ~MapClass();
    MapClass(const MapClass&) = delete;
    MapClass& operator=(const MapClass&) = delete;

    // The ground (map/map_loading.cpp)

    WorldObject* world = nullptr;      ///< The current map's node.
    const std::shared_ptr<Node> root;  ///< Holds everything on the map. Its position is the camera.
    Watch<> rainNode;

    /// Empties the map and loads that one, with its walls, obstacles, portals and NPCs.
    void updateMap(WorldObject& node);
    int id() const;
    int nodeType() const;
    Vec2 size() const { return root->size(); }
    Vec2 centre() const { return size() * 0.5f; }
    /// Advances the physics. The actors then follow their bodies.
    void stepPhysics(float seconds);

    /// Centres the hero as far as the map's edges allow.
    void centreCamera();
    /// Centres the hero on each axis where that keeps the screen within the map; on the others the camera stays.
    void followHero();
    /// The map point under a point of the screen.
    Vec2 toMap(Vec2 screenPoint) const { return screenPoint - root->position() + centre(); }

    // Portals, NPCs and scenery (map/map_objects.cpp)

    std::vector<MapObject*> portals;
    std::vector<MapObject*> npcs;  ///< With the map chests.
    std::vector<Sprite*> planes;
    Watch<MapObject> lastHit;  ///< The NPC or portal that `checkOpen` or `checkPlace` tested last.

    /// Neither adds anything for an id without a definition.
    void addPlaceToMap(int mapId, Vec2 where);
    void addNPCToMap(int npcId, Vec2 where);
    /// Every NPC with that id.
    void removeNPCFromMap(int npcId);
    void removeNpc(MapObject& npc);
    /// Shows that a waystone has been opened for travel.
    static void lightWaystone(MapObject& waystone);
    MapObject* findNpc(int npcId) const;
    /// Sends a plane across the sky over that point, unless two are flying.
    void addDep(Vec2 over);
    /// One frame of their flight.
    void movePlanes();

    // Taps

    Vec2 walkTarget{0, 0};  ///< Where the hero walks to.
    Vec2 pressPoint{0, 0};  ///< Where on the screen the current touch began.

    bool checkPress(Vec2 screenPoint, float radius) const { return glm::distance(screenPoint, pressPoint) <= radius; }
    /// Whether the hero is within that distance ("khoảng cách") of the point.
    bool checkKhc(Vec2 point, float radius) const { return glm::distance(point, heroActor->position()) <= radius; }
    /// Whether the point is on an NPC, or on a portal; that one is then `lastHit`.
    bool checkOpen(Vec2 point) { return hitTest(npcs, point); }
    bool checkPlace(Vec2 point) { return hitTest(portals, point); }
    /// Whether a tap on the object could land on a portal or on another NPC as well.
    bool sharesTapsWithOthers(const MapObject& object) const;

    // Actors (actors/map_actors.cpp)

    MonterObject* heroActor = nullptr;
    ActorList enemies;
    ActorList allies;
    std::unordered_map<int, MonterObject*> actorIndex;  ///< The hero and every active actor, by uid.

    void addHero(Vec2 where);
    /// Gives the hero the bare figure of the class that it now has.
    void reshapeHero();
    /// Null when the map is full, the kind has no definition or the drawn uid is taken.
    MonterObject* addMonter(const Spawn& spawn);
    /// A companion, a summon or an allied fighter. Null as above, but there is no cap.
    MonterObject* addHeroEp(int kind, int level, Vec2 where);
    /// Puts a stored actor back as it was. Null when its kind has no definition or its uid is taken.
    MonterObject* restoreActor(const StoredActor& stored, Side side);
    /// Takes an enemy or ally off the map, once. World::removeHeroEp also lets auto-play replace a lost summon.
    void removeActor(MonterObject& actor);

    MonterObject* findActor(int uid) const;
    ActorList& listOf(Side side) { return side == Side::Enemy ? enemies : allies; }
    /// Makes the actor one that only wanders, and one that fights again under a new uid.
    void deactivate(MonterObject& actor);
    void activate(MonterObject& actor);
    /// Moves it to the end of the other side's list, inactive.
    void changeSide(MonterObject& actor);

    /// Plays the effect skeleton `index` once.
    void addEffChar(int index, Vec2 where);

    // Steering (actors/steering.cpp). The hero goes at the player's speed, any other actor at its own.

    bool running = false;   ///< The hero runs rather than walks.
    bool relaxing = false;  ///< The hero rests.

    /// Sends the actor straight towards the point. Plays nothing.
    void heroMoveTo(MonterObject& actor, Vec2 target);
    /// Sends it along a heading (radians, clockwise from the right), and starts its walk. A held actor halts instead.
    void heroMoveAngle(MonterObject& actor, float heading);
    /// Sends it off at random, away from an edge that is near. Plays nothing.
    void heroMove(MonterObject& actor);
    /// Sends the hero to the point on foot or on the mount, as a tap does.
    void walkHeroTo(Vec2 target);
    /// Halts the hero, who then stands.
    void standHero();

    // The hero's figure. The world screen dresses it.

    Armature* mountArmature = nullptr;  ///< Walks and stands in the hero's place; null on foot.
    Watch<> wingNode;
    /// Keeps the wing on the hero's back after a turn, a start or a stop.
    void reWing();

    // The minimap's markers (map/map_markers.cpp)

    /// Puts the ground behind `layer` at `scale`, and marks everything on the map for as long as the layer is attached.
    void showMinimap(Node& layer, float scale);
    bool minimapShown() const { return static_cast<bool>(minimapLayer_); }
    /// Moves the actor's marker after it.
    void updateMarker(MonterObject& actor) const;
    /// Slides each name whose marker lies in `visible`, a part of the layer, until the whole name lies there.
    void keepMinimapNamesIn(const Rect& visible) const;

private:
    void clear();
    std::string tileMapPath() const;
    /// Reads the obstacles, portals and NPCs from the tile map's hidden layers.
    void createFixturesObject(const TileMap& tileMap);
    void addObstacle(int kind, Vec2 where);
    MapObject& addObject(int kind, Vec2 where, Vec2 anchor);
    bool hitTest(const std::vector<MapObject*>& objects, Vec2 point);
    Vec2 centredCamera() const;

    MonterObject& placeActor(const ActorStats& stats, Side side, Vec2 where, std::shared_ptr<Armature> figure,
                             float figureScale);
    MonterObject* addNewActor(const ActorStats& stats, Side side, Vec2 where);
    Difficulty difficulty() const;
    float speedOf(const MonterObject& actor) const;
    Armature& walkerOf(MonterObject& actor) const;

    void mark(MonterObject& actor);
    void markPortal(MapObject& portal);
    void markNpc(MapObject& npc);

    PlayerClass& player_;
    Random& random_;
    std::unique_ptr<Physics> physics_;
    Watch<> minimapLayer_;
    float minimapScale_ = 0;
};

}  // namespace velor
