/*
 * Tests item definitions against a wish for plain gear, either on one random draw or over the
 * whole table; both ways use the same test, so they agree on what fits.
 */
#include "world/loot/gear_pick.h"

#include "core/player_class.h"
#include "engine/random.h"

namespace velor {

namespace {

bool isWanted(const ItemObjectOpen& definition, const GearPick& wanted) {
    // With orBelow, a wish for level 40 takes a piece of level 30 as well.
    const bool ofLevel =
        wanted.orBelow ? definition.requiredLevel <= wanted.level : definition.requiredLevel == wanted.level;
    return ofLevel && definition.setId == 0 && isBetween(definition.kind, wanted.firstKind, wanted.lastKind) &&
           definition.id != wanted.barredId;
}

}  // namespace

int pickGear(const PlayerClass& player, Random& random, const GearPick& wanted) {
    const ItemObjectOpen* drawn = player.itemOpens.pick(random);
    return drawn && isWanted(*drawn, wanted) ? drawn->id : 0;
}

std::vector<int> pickableGear(const PlayerClass& player, const GearPick& wanted) {
    std::vector<int> itemIds;
    for (const ItemObjectOpen& definition : player.itemOpens) {
        if (isWanted(definition, wanted)) itemIds.push_back(definition.id);
    }
    return itemIds;
}

}  // namespace velor
