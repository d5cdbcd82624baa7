// What a tap on an NPC, and each choice in its dialog, sets off.
#pragma once

#include "core/ids/actions.h"

namespace velor {

class city;

void dispatchNpc(city& scene, NpcChoice choice, int id);

}  // namespace velor
