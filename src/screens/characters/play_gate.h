// What stands between choosing a character and playing it.
#pragma once

#include <variant>

#include "core/dialog_delegate.h"

namespace velor {

class GameplayDelegate;
struct CharObject;
struct PlayerClass;

/// What the gate remembers during one visit of the character list.
struct ListVisit {
    bool dateAnswered = false;  ///< The server has sent its window of dates.
    float promptToken = 0;      ///< Marks the character whose account prompt the player has waved away.
};

/// The character is loaded, its stats are computed, and it is in play.
struct Admitted {};
/// Today is outside the stored window of dates: the server must be asked first.
struct NeedsDateWindow {};
/// A dialog is a refusal, or the prompt to sign in.
using GateVerdict = std::variant<Admitted, NeedsDateWindow, DialogRequest>;

/// Verifies the current character and loads its files. It saves nothing: what it changes on the character, also
/// before a refusal, goes along with the next save.
GateVerdict passGate(GameplayDelegate& game, PlayerClass& player, const ListVisit& visit);

/// The player closed the account prompt without signing in. True when the character may try the gate again.
bool dismissPrompt(ListVisit& visit, const CharObject& character);

}  // namespace velor
