#include "scene/services/economy.h"

namespace velor {

// PENDING(Economy): every operation of this file; world/loot/hero_experience.h does most of updateDatauExp.

void Economy::gotoNewMap(int /*mapId*/, TeleportMode /*mode*/) {}

void Economy::buyHoangkim(int /*itemId*/) {}

void Economy::openReward(Reward /*reward*/) {}

void Economy::addDanhvong(int /*amount*/, bool /*random*/) {}

void Economy::grantHonour(int /*upTo*/) {}

void Economy::updateDatauExp(int /*amount*/) {}

}  // namespace velor
