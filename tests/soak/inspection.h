// What must hold of a game, however it has been played.
#pragma once

#include "drive/outcome.h"

namespace velor {

class Driver;
class GameControl;

/// Nothing was missing and no check has failed, since the last call.
Outcome hadNoProblems(Driver& driver);

/// The character in play is sealed and owes nothing; its items are sealed, and the bag's cells are those that they
/// cover.
Outcome isInOrder(GameControl& game);

/// Ends the game, launches it again and enters the world with every character, the one that was in play last.
enum class Ending { Quit, Kill };
Outcome loadsAfter(Driver& driver, Ending ending);

}  // namespace velor
