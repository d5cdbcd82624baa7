#pragma once

namespace velor {

class MonterObject;
class World;

/// Settles a monster or an ally whose HP has run out: by the rules of the battle, or else it leaves the map and an
/// enemy's death is rewarded. `killerUid` is the hero's, an actor's, or 0 for poison and the like, which counts as the
/// hero's work. Afterwards the actor may be out of its list, and the map may have changed.
void settleDeath(World& world, MonterObject& victim, int killerUid);

/// The same for an attacker who fell to its own reflected blow, which earns nobody a reward.
void settleUnrewardedDeath(World& world, MonterObject& victim, int killerUid);

}  // namespace velor
