// The hero's HP and MP, and what happens when the first runs out.
#pragma once

namespace velor {

class World;

enum class Vital : int { Hp = 1, Mp = 2 };

/// The one way to change HP or MP in play. A wrong guard, an amount of 0 or a bar that does not follow leaves the
/// world and gives false.
bool updateTHMP(World& world, Vital kind, int amount, int guardBase, int guard);

/// updateTHMP with the right guard; an amount of 0 changes nothing.
bool changeVital(World& world, Vital kind, int amount);

/// Auto-play's last resort, if the player allows it and the map is a field: true when the third button's item was used.
bool autoUseThirdButton(World& world);

/// Auto-play's answer to a bar that has run low: the bar's potion, else on a field map the third button. True when it
/// came to the third button, which usually takes the hero to town.
bool autoReplenish(World& world, Vital kind);

/// autoReplenish, if the bar is below the player's threshold.
bool autoReplenishIfLow(World& world, Vital kind);

/// Ends the hero's rest and a timed action, as every blow does, given or taken.
void interruptHero(World& world);

/// Handles the hero's death, if HP has run out: a restart in a battle, else the way back to town. True when the map
/// changed or the world was left.
bool checkDied(World& world, int killerUid);

}  // namespace velor
