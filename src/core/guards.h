// The guard arguments of the operations that a memory editor would most like to call. A caller derives the guard
// from the other arguments and the operation derives it again; this is the only place that knows how.
#pragma once

#include "core/check_value.h"
#include "core/ids/wallet.h"

namespace velor::guard {

template <class... Arguments>
constexpr int derive(CheckValue seed, Arguments... arguments) {
    return static_cast<int>(Digest(seed).add(arguments...).value());
}

/// For x7m21g42.
constexpr int wallet(WalletKind kind, int amount, WalletCode code) {
    return derive(7121, kind, amount, code);
}

/// For getExp.
constexpr int exp(int level) {
    return derive(7243, level);
}

/// For getExpBook.
constexpr int expBook(int level, int count) {
    return derive(7369, level, count);
}

/// For x9e.
constexpr int level(int heroLevel, int requirement) {
    return static_cast<int>(static_cast<CheckValue>(heroLevel) + static_cast<CheckValue>(requirement));
}

/// For updateMap.
constexpr int mapChange(int mapId) {
    return derive(7487, mapId);
}

/// For updateTHMP, the change of the hero's HP or MP. Either code may be an enumerator or a number.
template <class Kind, class Base>
constexpr int vitals(Kind kind, int amount, Base guardBase) {
    return derive(7591, kind, amount, guardBase);
}

/// For the HP and MP bars' own change, which updateTHMP asks for.
constexpr int barChange(int delta, int base) {
    return derive(7649, delta, base);
}

/// For updatePetE.
constexpr int petExp(int amount) {
    return derive(7703, amount);
}

/// For resetHero.
template <class Kind>
constexpr int heroReset(Kind kind, int itemId) {
    return derive(7817, kind, itemId);
}

/// For updateMonphai.
template <class Class>
constexpr int sectChange(Class newClass) {
    return derive(7933, newClass);
}

}  // namespace velor::guard
