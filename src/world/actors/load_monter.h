#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "world/map_class.h"

namespace velor {

class Files;
class GameplayDelegate;

/// The two files in which a hunting map keeps its monsters and its allied fighters for an hour after the hero has left.
/// All characters share them. A file that is missing or damaged holds nothing, and a failed write is let pass.
class LoadMonter {
public:
    static constexpr UnixTime kKeepSeconds = 3600;

    struct Monsters {
        std::vector<StoredActor> actors;
        std::uint32_t bossTime = 0;  ///< Until then the map counts as having its world boss.
    };

    LoadMonter(Files& files, std::string key, UnixTime now) : files_(files), key_(std::move(key)), now_(now) {}
    explicit LoadMonter(GameplayDelegate& game);

    /// Leaves the world boss out while the character's `lastBossTime` is still to come.
    Monsters loadMonter(int mapId, std::uint32_t lastBossTime) const;
    std::vector<StoredActor> loadHero(int mapId) const;

    /// Each leaves out the dead, and the kinds that belong to one visit. The first also forgets the boss time.
    void saveMonter(int mapId, const std::vector<StoredActor>& enemies);
    void saveHero(int mapId, const std::vector<StoredActor>& allies);
    /// Does nothing for a map that has no monster file yet.
    void saveTimeboss(int mapId, UnixTime until);

private:
    Files& files_;
    std::string key_;
    UnixTime now_;
};

/// The actors as they are to be stored: with their own stats, free of curses.
std::vector<StoredActor> toStored(const ActorList& actors, const PlayerClass& player);

}  // namespace velor
