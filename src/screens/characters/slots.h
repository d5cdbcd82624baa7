// Filling and emptying the three character slots.
#pragma once

#include <string_view>

#include "core/ids/heroes.h"

namespace velor {

class GameplayDelegate;
struct CharObject;
struct PlayerClass;

/// The `cno` of a character that nothing has marked.
constexpr int kSoundCno = 69;

/// Null when all are taken.
CharObject* firstEmptySlot(PlayerClass& player);

/// The item that a new character of the class wears in its hands; the creation screen shows it before it is made.
int startingWeapon(HeroClass heroClass);

/// 5 to 20 bytes, so fewer letters where they carry accents.
bool isValidHeroName(std::string_view name);

/// Makes a new character, with its starting kit, in the current slot and saves its files. False, and nothing
/// changes, when that slot is not an empty one with a sound check value, or when another hero's files are in it.
bool createHero(GameplayDelegate& game, PlayerClass& player, HeroClass heroClass, std::string_view name);

/// Empties the slot, saves the characters and removes the slot's files.
void onDelete(GameplayDelegate& game, CharObject& character);

}  // namespace velor
