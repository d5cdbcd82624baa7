/*
 * Routes a tap on an NPC, or a choice from its dialog, to the code that carries it out. The
 * character is verified before anything else. A tap opens the chest, the port, a quest or the
 * dialog; a choice first closes the dialog and then changes sect, advances a quest, travels or
 * requests a service.
 */
#include "scene/services/npc_dispatch.h"

#include "core/ids/items.h"
#include "core/ids/npcs.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "scene/services/dialogs.h"
#include "scene/services/npc/service_table.h"
#include "scene/services/quests.h"
#include "scene/windows/inventory_windows.h"
#include "scene/windows/misc_windows.h"
#include "scene/windows/npc_windows.h"
#include "world/world.h"

namespace velor {
namespace {

void tapNpc(city& scene, int npcId) {
    if (npcId == npcid::kScenery) return;
    if (npcId == npcid::kStorageChest) return openCube(scene, Location::FirstChest);
    if (npcId == npcid::kWaystone) return openPort(scene, TeleportMode::Waystones);
    // A pending quest takes the place of the dialog: openQuest returns false only when the NPC has
    // none.
    if (!openQuest(scene, npcId)) openNpcDialog(scene, npcId);
}

void offerSect(city& scene, HeroClass sect) {
    const PlayerClass& player = scene.player();
    // A sect without an entry in heroOpens gets no offer.
    if (!player.heroOpens.find(sect)) return;
    offer(scene, {.type = DialogType::RebirthItem,
                  .kind = raw(RebirthKind::FirstSect) + raw(sect),
                  .text = formatText("%s: %s", player.getText(Text::ChangeClass), nameIn(player.heroOpens, sect)),
                  .confirm = true,
                  .itemId = item::kClassChange});
}

}  // namespace

void dispatchNpc(city& scene, NpcChoice choice, int id) {
    if (!scene.verifyCharacter("kill 29", "....Check data (npc)....")) return;
    // Handled before the dismissal, since the id here is an NPC and not a choice.
    if (choice == NpcChoice::Tap) return tapNpc(scene, id);
    // Closed before the choice runs, so that a dialog opened by the choice stays up.
    scene.windows().dismiss(WindowTag::Npc);
    if (id == kNoNpcChoice) return;
    switch (choice) {
        case NpcChoice::Sect: return offerSect(scene, static_cast<HeroClass>(id));
        case NpcChoice::Quest: return updateQuest(scene, id);
        case NpcChoice::Destination: return scene.world().goTo(id);
        default: return requestService(scene, id);
    }
}

}  // namespace velor
