#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/clock.h"
#include "world/loop/companions.h"
#include "world/loop/shopping_trip.h"
#include "world/loop/spawners.h"
#include "world/loop/world_events.h"
#include "world/loot/drops.h"
#include "world/map_class.h"
#include "world/shots/projectiles.h"
#include "world/world_host.h"

namespace velor {

class ActionDelegate;
class GameplayDelegate;
class Tick;
enum class Text : int;
struct CharObject;
struct HeroObject;

/// Where on the new map the hero appears.
enum class Arrival {
    Plain,        ///< Beside the storage chest, or else at the centre.
    Portal,       ///< At the portal that leads back. Outside instances it must wait for the cool-down.
    ReturnPoint,  ///< Where the last shopping trip began.
    Waystone,     ///< Beside the waystone, or else as Plain.
};

/// The running world: the map layer, and the collaborators that act on it. It is their meeting point and has no rules
/// of its own. The world screen owns it and calls `enter`, builds its HUD, calls `start`, then `update` and
/// `updateSecond` on their schedules, and `close` at the end.
///
/// Almost any call into the world may change the map or leave the world. Whatever goes on afterwards asks first:
///
///     const auto visit = world.visit();
///     for (...) { hit(enemy); if (visit.over()) return; }
class World {
public:
    /// One stay on one map.
    class Visit {
    public:
        /// The map has changed since, or the world has been left.
        bool over() const { return world_.epoch_ != epoch_ || world_.left_; }

    private:
        friend class World;
        explicit Visit(const World& world) : world_(world), epoch_(world.epoch_) {}

        const World& world_;
        std::uint32_t epoch_;
    };

    static constexpr float kFrameSeconds = 0.0165f;
    static constexpr float kTickSeconds = 0.5f;
    static constexpr int kTicksPerSecond = 2;
    static constexpr int kNoTimer = -1;
    /// The log line for leaving over an edited map.
    static constexpr std::string_view kMapCheckFailed = "kill (the map's check failed)";

    /// For the character in play. `scene` gets the map and the rain as children.
    World(Node& scene, PlayerClass& player, GameplayDelegate& game, ActionDelegate& hub, WorldHost& host);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Node& scene;
    PlayerClass& player;
    GameplayDelegate& game;
    ActionDelegate& hub;
    WorldHost& host;
    Random& random;
    Clock& clock;

    MapClass map;
    Projectiles projectiles{*this};
    Drops drops{*this};
    Spawners spawners{*this};
    WorldEvents events{*this};
    Companions companions{*this};
    ShoppingTrip trip{*this};

    int mapTimer = kNoTimer;   ///< Ticks left on a timed map.
    int changeCooldown = 0;    ///< Ticks until a portal may be used again.
    int settingLockTicks = 0;  ///< Ticks until the skill ring may be unlocked again.
    bool worldBossOn = false;  ///< A boss is on this map, or the world boss has been within its hour.
    int worldBossUid = 0;      ///< Of the world boss that was placed last, until it falls.
    int rareDropGate = 0;      ///< The minutes played after which a champion may leave its special drop again.
    int autoFoeUid = 0;        ///< Of the enemy that auto-play fought in the last frame, or 0.

    // Life cycle

    /// Puts the character on its saved map, with the map's stored monsters. False when that left the world.
    bool enter();
    /// The rest of the entry, which needs the HUD.
    void start();
    void update(float seconds);
    void updateSecond();
    /// Ends the stay and stores the map's monsters, once. Nothing runs afterwards.
    void close();

    Visit visit() const { return Visit(*this); }
    bool hasLeft() const { return left_; }
    /// Leaves the world over a failed check, with that log line and toast.
    void leave(std::string_view marker, std::string_view toast = "");

    // Travel

    /// Does nothing unless the guard is guard::mapChange(mapId) and there is such a map.
    void updateMap(int mapId, Arrival arrival, int guard);
    void goTo(int mapId, Arrival arrival = Arrival::Plain);

    // Shorthands

    CharObject& character() const;
    HeroObject& hero() const;
    const std::string& text(Text id) const;
    /// Empty for an id without a definition.
    const std::string& itemName(int itemId) const;
    const std::string& monsterName(int kind) const;
    const std::string& npcName(int npcId) const;
    const std::string& mapName(int mapId) const;
    const std::string& mapName() const { return mapName(map.id()); }
    void say(ChatColour colour, const std::string& line) const { host.chat().addChat(colour, line); }
    void toast(std::string_view message) const;
    /// Both a chat line and a toast.
    void announce(ChatColour colour, const std::string& line) const;

    /// Takes the item out of the bag, and out of its window if that is open.
    void removeFromBag(ItemPtr item);
    /// Takes an enemy or ally off the map. Auto-play then replaces a summon.
    void removeHeroEp(MonterObject& actor);
    /// Lets auto-play cast the summon of that kind, if it is set to.
    void autoSum(int kind);

private:
    /// Ends the current visit and loads another map, without a hero.
    void loadMap(WorldObject& node);

    std::uint32_t epoch_ = 0;
    bool left_ = false;
    std::unique_ptr<Tick> tick_;
};

}  // namespace velor
