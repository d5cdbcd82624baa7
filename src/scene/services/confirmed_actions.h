#pragma once

#include "core/ids/dialogs.h"

namespace velor {

class city;

/// Does what the player has confirmed in a dialog, for a character that has just been verified. An item that pays for
/// something goes as a whole, whatever its count.
void carryOut(city& scene, DialogType type, int kind);

}  // namespace velor
