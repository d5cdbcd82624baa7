// Deaths on the battle maps, where fighters come back, change sides or end the battle, and give no rewards.
#pragma once

namespace velor {

class MonterObject;
class World;

/// The hero has fallen and been refilled. On a battle map this restarts the hero in the camp and gives true.
bool restartHeroInBattle(World& world, int killerUid);

/// A death in a ranked battle. True when the victim has left its list; false when it was revived in its camp.
bool checkMonterDied7(World& world, int killerUid, MonterObject& victim);

/// A death in the battle of the factions. The victim leaves; the fall of a tower ends the battle and changes the map.
void checkMonterDied8(World& world, MonterObject& victim);

}  // namespace velor
