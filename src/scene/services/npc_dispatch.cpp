#include "scene/services/npc_dispatch.h"

#include "core/ids/npcs.h"
#include "scene/services/quests.h"
#include "scene/windows/inventory_windows.h"
#include "scene/windows/misc_windows.h"
#include "scene/windows/npc_windows.h"

namespace velor {
namespace {

void tapNpc(city& scene, int npcId) {
    if (npcId == npcid::kScenery) return;
    if (npcId == npcid::kStorageChest) return openCube(scene, Location::FirstChest);
    if (npcId == npcid::kWaystone) return openPort(scene, TeleportMode::Waystones);
    if (!openQuest(scene, npcId)) openNpcDialog(scene, npcId);
}

}  // namespace

void dispatchNpc(city& scene, NpcChoice choice, int id) {
    if (!scene.verifyCharacter("kill 29", "....Check data (npc)....")) return;
    if (choice == NpcChoice::Tap) return tapNpc(scene, id);
    scene.windows().dismiss(WindowTag::Npc);
    if (id == kNoNpcChoice) return;
    // PENDING(NPC services): the sect, quest and destination choices, and the table of services.
}

void payBounty(city& /*scene*/) {
    // PENDING(NPC services): the bounty's prize, gold and honour.
}

}  // namespace velor
