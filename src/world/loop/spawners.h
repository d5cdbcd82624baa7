#pragma once

namespace velor {

class World;

/// Keeps a hunting map stocked: its own monsters, the rare boss, and the monsters of a running quest.
class Spawners {
public:
    explicit Spawners(World& world) : world_(world) {}

    /// Starts afresh for a new map.
    void reset();
    /// Starts the countdown of the first quest that hunts on this map, if there is one.
    void armQuest();

    // Once a second
    void spawnForQuest();
    void spawnMonsterSet();

    bool rareBossDone = false;  ///< The rare boss is here already, or never comes to this map.

private:
    void spawnRareBoss();

    World& world_;
    int eventQuestId_ = 0;
    int eventCountdown_ = 0;  ///< Seconds; 0 when nothing is due.
    bool due_ = true;         ///< Flips every second: the map's own monsters come every other one.
};

}  // namespace velor
