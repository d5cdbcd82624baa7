// Opens the NPC dialog, the quest log, the shops and the task panels, and answers their action codes.
#pragma once

#include "core/ids/actions.h"

namespace velor {

class city;

void openNpcDialog(city& scene, int npcId);
void cityQuestCallback(city& scene);
/// With the bag beside it.
void openShop(city& scene, ShopKind kind);
/// The gold exchange.
void menuSilverCallback(city& scene);
/// The hand-in challenge ("dã tẩu").
void openDatau(city& scene);
/// The bounty ("sát thủ") panel or, once the target is dead, the bounty itself.
void openSatthu(city& scene);

bool npcAction(city& scene, Action code, int a, int b);

}  // namespace velor
