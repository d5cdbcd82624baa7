// How a ranked battle stands, and what its end pays.
#pragma once

#include <optional>
#include <vector>

#include "core/ids/actions.h"

namespace velor {

class MapClass;
class MonterObject;

struct Standings {
    /// The towers that the clan war is fought over.
    static constexpr int kTowers = 3;

    std::vector<const MonterObject*> fighters;  ///< The best score first.
    int ownScore = 0;
    int enemyScore = 0;
    int ownTowers = 0;
};

bool isOnOwnSide(const MonterObject& actor);

Standings standingsOf(const MapClass& map);

/// The clan war goes to whoever holds most towers, any other battle to the higher score. A tie is lost.
bool isWon(const Standings& standings, int mapId);

/// None on a map that has no table.
std::optional<Reward> rewardOf(int mapId, bool won);

}  // namespace velor
