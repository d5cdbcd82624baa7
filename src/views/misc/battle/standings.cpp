#include "views/misc/battle/standings.h"

#include <algorithm>

#include "core/ids/maps.h"
#include "core/ids/monsters.h"
#include "engine/numbers.h"
#include "world/map_class.h"

namespace velor {
namespace {

/// The uid settles ties, so that one game always gives one table.
bool sortRankByScore(const MonterObject* a, const MonterObject* b) {
    return a->score != b->score ? a->score > b->score : a->uid < b->uid;
}

}  // namespace

bool isOnOwnSide(const MonterObject& actor) {
    return actor.uid < 0;
}

Standings standingsOf(const MapClass& map) {
    Standings standings;
    for (const auto& entry : map.actorIndex) {
        const MonterObject& actor = *entry.second;
        if (actor.kind == monsterid::kTower) {
            if (isOnOwnSide(actor)) ++standings.ownTowers;
        } else if (actor.kind != monsterid::kChief) {
            standings.fighters.push_back(&actor);
            int& total = isOnOwnSide(actor) ? standings.ownScore : standings.enemyScore;
            total = saturate(std::int64_t{total} + actor.score);
        }
    }
    std::ranges::sort(standings.fighters, sortRankByScore);
    return standings;
}

bool isWon(const Standings& standings, int mapId) {
    if (mapId == mapid::kClanWar) return standings.ownTowers > Standings::kTowers / 2;
    return standings.ownScore > standings.enemyScore;
}

std::optional<Reward> rewardOf(int mapId, bool won) {
    switch (mapId) {
        case mapid::kArena: return won ? Reward::Map30Victory : Reward::Map30Defeat;
        case mapid::kBattlefield: return won ? Reward::Map40Victory : Reward::Map40Defeat;
        case mapid::kClanWar: return won ? Reward::Map42Victory : Reward::Map42Defeat;
        case mapid::kUnusedBattle: return won ? Reward::Map46Victory : Reward::Map46Defeat;
        default: return std::nullopt;
    }
}

}  // namespace velor
