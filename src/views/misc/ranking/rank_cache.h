#pragma once

#include <optional>

#include "core/receive_object.h"
#include "engine/clock.h"
#include "views/misc/ranking/rank_object_open.h"

namespace velor {

class Files;
struct PlayerClass;

/// The leaderboard pages that were fetched within the hour, one file each.
class RankCache {
public:
    RankCache(Files& files, PlayerClass& player) : files_(files), player_(player) {}

    /// Drops every page once the hour is over, and starts the next. After true, the settings need saving.
    bool expire(UnixTime now);
    /// Nothing when the page is not cached; no entries when its file is damaged.
    std::optional<RankEntries> read(RankPage page) const;
    /// A page that cannot be written is simply fetched again.
    void write(RankPage page, const RankEntries& entries);

private:
    Files& files_;
    PlayerClass& player_;
};

}  // namespace velor
