// Short cuts from a game that has just been launched. They go through the real screens' own operations.
#pragma once

#include "core/ids/heroes.h"
#include "drive/outcome.h"

namespace velor {

class ActionDelegate;
class Driver;

/// Waits for the loading to end.
Outcome reachTitle(Driver& driver);

/// Puts a new character of that level, on that map, in the place of whatever slot 1 holds, and plays it.
Outcome startCharacter(Driver& driver, HeroClass heroClass, int level, int mapId);

/// Takes the saved character of that slot through the character list into the world.
Outcome resumeCharacter(Driver& driver, int slotId = 1);

/// As the HUD's button does.
void setAutoPlay(ActionDelegate& world, bool on);

}  // namespace velor
