/*
 * Carries out what NPCs and dialogs set off, by starting runs, swapping NPCs for monsters on the
 * same spot, and passing a used altar to the map's rules.
 */
#include "world/maps/map_services.h"

#include "core/definitions/static_checks.h"
#include "world/maps/staging.h"

namespace velor {
namespace {

/// Removes the first NPC with that id, and gives where it stood.
Vec2 takeNpc(MapClass& map, int npcId) {
    MapObject* npc = map.findNpc(npcId);
    if (!npc) return {0, 0};
    map.removeNpc(*npc);
    return npc->position();
}

}  // namespace

void enterInstance(World& world, int mapId) {
    // Rules that count waves add one on arrival, so a run has to start from 0.
    world.player.mapKillCount = 0;
    world.mapTimer = rulesOf(mapId).timeLimit();
    world.goTo(mapId);
}

MonterObject* openMonterNPC(World& world, int npcId, int kind, int level, bool boss) {
    return world.map.addMonter({kind, level, takeNpc(world.map, npcId), boss ? Variant::Boss : Variant::Plain});
}

void openNpc30(World& world) {
    // Each pass removes one dormant turret, which is what ends the loop.
    while (world.map.findNpc(npcid::kDormantTurret)) {
        addStructure(world, Side::Ally, {monsterid::kTurret, 75, takeNpc(world.map, npcid::kDormantTurret)});
    }
}

void openNpc31(World& world) {
    MapClass& map = world.map;
    if (!isSealed(*map.world)) return world.leave(World::kMapCheckFailed);
    // Removed before the rules run, because an altar they raised would have the same id.
    const Vec2 where = takeNpc(map, npcid::kAltar);
    map.removeNPCFromMap(npcid::kAltar);
    rulesOf(map.id()).activateAltar(world, where);
}

}  // namespace velor
