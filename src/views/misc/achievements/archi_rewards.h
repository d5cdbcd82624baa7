// What an achievement pays. Each of its reward codes stands for one item.
#pragma once

#include "core/ids/heroes.h"
#include "core/records/item_object.h"

namespace velor {

class GameplayDelegate;
struct ArchiObjectOpen;
struct ItemObjectOpen;
struct PlayerClass;

/// Whether neither its progress nor its rewards have been edited.
bool isGenuine(const ArchiObjectOpen& achievement);

/// The item that a reward code stands for; 0 for none.
int rewardItemOf(int code, HeroClass heroClass);
/// Its definition, for the hero in play; null for none.
const ItemObjectOpen* rewardOf(const PlayerClass& player, int code);

/// Makes a reward in the bag: equipment at its best roll. Null when it fits nowhere.
ItemPtr makeReward(GameplayDelegate& game, const ItemObjectOpen& definition);

}  // namespace velor
