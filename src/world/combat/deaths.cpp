/*
 * Settles a death either by the rules of the two battle map types or, on other maps, by rewarding
 * an enemy's fall and then removing the actor. Both entry points ask settledByBattle first,
 * because a battle settles the death completely.
 */
#include "world/combat/deaths.h"

#include "core/ids/maps.h"
#include "engine/numbers.h"
#include "world/loot/kill_reward.h"
#include "world/maps/battles.h"
#include "world/world.h"

namespace velor {
namespace {

bool settledByBattle(World& world, MonterObject& victim, int killerUid) {
    switch (world.map.nodeType()) {
        case maptype::kRankedBattle: checkMonterDied7(world, killerUid, victim); return true;
        case maptype::kTowerBattle: checkMonterDied8(world, victim); return true;
        default: return false;
    }
}

}  // namespace

void settleDeath(World& world, MonterObject& victim, int killerUid) {
    if (settledByBattle(world, victim, killerUid)) return;
    // Taken before the reward, which may end the visit; the victim is then left alone.
    const auto visit = world.visit();
    if (victim.side == Side::Enemy) checkKillMonter(world, victim, isOneOf(killerUid, 0, MonterObject::kHeroUid));
    if (!visit.over()) world.removeHeroEp(victim);
}

void settleUnrewardedDeath(World& world, MonterObject& victim, int killerUid) {
    if (!settledByBattle(world, victim, killerUid)) world.removeHeroEp(victim);
}

}  // namespace velor
