// The items that reset the hero, the pet or the class.
#pragma once

#include "core/ids/dialogs.h"

namespace velor {

class city;

/// The player has confirmed the use of the item of that kind.
void useRebirthItem(city& scene, RebirthKind kind);

}  // namespace velor
