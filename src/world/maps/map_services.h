// What NPCs and dialogs set off on the map.
#pragma once

namespace velor {

class MonterObject;
class World;

/// Starts a fresh run of an instance, on its timer.
void enterInstance(World& world, int mapId);

/// Turns the first NPC with that id into an enemy. Null when that was refused.
MonterObject* openMonterNPC(World& world, int npcId, int kind, int level, bool boss);
/// Wakes the dormant turrets as allies.
void openNpc30(World& world);
/// Activates the altar, which calls the map's next boss or wave, or opens a lair.
void openNpc31(World& world);

/// The progress bar of a map chest has run out: uses up the key for that map and drops the chest's loot.
void openMapChest(World& world, int keyMapId);

}  // namespace velor
