// Scores are kept on tokens in the bag: line 1 has the map where they were won, and the points.
#pragma once

#include "core/records/item_object.h"

namespace velor {

struct PlayerClass;

/// The most points that one token holds.
inline constexpr int kMostScore = 9999;

/// The tokens of that map in the bag itself whose check values hold, in the bag's order.
ItemList scoreTokens(const PlayerClass& player, int mapId);

inline int& scoreOn(ItemObject& token) {
    return token.lineValue(1);
}

}  // namespace velor
