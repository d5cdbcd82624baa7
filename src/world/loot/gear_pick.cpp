#include "world/loot/gear_pick.h"

#include "core/player_class.h"
#include "engine/random.h"

namespace velor {

int pickGear(const PlayerClass& player, Random& random, const GearPick& wanted) {
    const ItemObjectOpen* drawn = player.itemOpens.pick(random);
    if (!drawn) return 0;
    const bool ofLevel = wanted.orBelow ? drawn->requiredLevel <= wanted.level : drawn->requiredLevel == wanted.level;
    const bool fits = ofLevel && drawn->setId == 0 && isBetween(drawn->kind, wanted.firstKind, wanted.lastKind) &&
                      drawn->id != item::kForgedRelic;
    return fits ? drawn->id : 0;
}

}  // namespace velor
