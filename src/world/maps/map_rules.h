#pragma once

#include "engine/geometry.h"

namespace velor {

class MonterObject;
class World;

/// What a kill is worth on its map.
struct KillReward {
    enum class Kind {
        Nothing,    ///< Not even progress in a quest.
        QuestOnly,  ///< Counts for quests and the pet; no experience, gold or drops.
        Item,       ///< As QuestOnly, and `itemId` goes straight into the bag.
        Ordinary,   ///< Everything.
    };

    Kind kind = Kind::Ordinary;
    int itemId = 0;

    static constexpr KillReward nothing() { return {Kind::Nothing}; }
    static constexpr KillReward questOnly() { return {Kind::QuestOnly}; }
    static constexpr KillReward item(int itemId) { return {Kind::Item, itemId}; }
    static constexpr KillReward ordinary() { return {Kind::Ordinary}; }
};

/// The rules of one map, from arrival to the last kill. This base class is the ordinary map; each instance, arena and
/// battle overrides what differs, in a file of its own kind. Rules keep no state: theirs is in the player state
/// (`mapKillCount`, `mapValues`) and on the map.
class MapRules {
public:
    /// How long a visit may take, in half-second ticks.
    virtual int timeLimit() const { return 1800; }
    /// The minutes after an arrival until the instance is free to enter again; 0 for a map that keeps no such count.
    virtual int reentryMinutes() const { return 0; }

    /// Fills a map without a monster set. Coming again through the map's own portal brings its next wave.
    virtual void arrive(World&) const {}
    /// The hero is about to go to another map.
    virtual void depart(World&) const {}
    /// Runs every 15 seconds while the map's timer does.
    virtual void tick(World&) const {}
    /// The timer has run out.
    virtual void timeUp(World& world) const;
    /// The player has activated the altar, which stood at `where` and is gone.
    virtual void activateAltar(World&, Vec2 /*where*/) const {}

    /// An enemy has fallen and is still in `enemies`. Battles (battles.h) never ask. May leave the world.
    virtual KillReward kill(World& world, MonterObject& victim) const;
    /// The hero has fallen and is about to be sent to town.
    virtual void heroDied(World&) const {}
    /// Whether the map's turrets cast the cursed ring by now.
    virtual bool turretsCurse(const World&) const { return false; }

protected:
    ~MapRules() = default;
};

const MapRules& rulesOf(int mapId);

}  // namespace velor
