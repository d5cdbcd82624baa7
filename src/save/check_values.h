// The check values and guard values of everything that is saved. Those of the static definitions are in
// core/definitions/static_checks.h, which this header brings along.
#pragma once

#include "core/check_value.h"
#include "core/definitions/static_checks.h"

namespace velor {

struct CharObject;
struct HeroObject;
struct ItemObject;
struct PlayerClass;
struct SkillObject;

// Characters

/// Never a void mark. Only this one covers the hotkeys.
CheckValue getDataCk2(const CharObject& character);
/// Never 0, which means "absent". Only this one covers the creation time.
CheckValue getDataCk4(const CharObject& character);

/// Whether both check values hold.
bool isSealed(const CharObject& character);
/// After any change in play: brings the guard sums and both check values up to date.
void reseal(CharObject& character);
/// Stores the two check values and nothing else, for a character whose guard sums are still to be verified.
void resealCheckValues(CharObject& character);
/// For a character whose wallet or identity was set directly: derives every guard and check value it has.
void sealAfresh(CharObject& character);
/// Makes the character fail its next check.
void voidSeal(CharObject& character);
/// Whether `dataCk2` holds one of the marks that the server's support codes can lift.
bool hasLiftableVoidMark(const CharObject& character);

// The guard values of a character, each derived from its current fields. None is covered by the check values but
// `ldsc`.

/// Over money, honour, class, slot and `idrd`.
int getGuardSumA(const CharObject& character);
/// Over money, honour, resets, class, account, data version and `idrd`.
CheckValue getGuardSumB(const CharObject& character);
/// Over level, experience, slot and `idrd`.
CheckValue getGuardSumExp(const CharObject& character);
/// Over resets, slot and `idrd`.
int getGuardSumRs(const CharObject& character);
/// Over creation time, data version, slot and `idrd`.
CheckValue getTrd(const CharObject& character);
/// What `ldsc` becomes when a gift code sets `isfake2`.
int getLdsc(const CharObject& character);

/// Stores the four guard sums.
void updateGuardSums(CharObject& character);
/// Whether a guard value holds its trap: a value that bars the character, and that no sound one has.
bool isGuardTrapped(const CharObject& character);
/// Whether `ldsc` vouches for `isfake2`; true when that is not set.
bool isLdscValid(const CharObject& character);

// Items and skills are bound to their owner, except for an item in the shared chest. Location and cell are not
// covered: only a move into or out of the shared chest needs a re-seal.

CheckValue getItemCk2(const ItemObject& item, const CharObject& owner);
/// Never 0, which means "absent".
CheckValue getItemCk4(const ItemObject& item, const CharObject& owner);
bool isSealed(const ItemObject& item, const CharObject& owner);
void reseal(ItemObject& item, const CharObject& owner);

/// Never SkillObject::kUnsealed.
CheckValue getSkillCk(const SkillObject& skill, const CharObject& owner);
bool isSealed(const SkillObject& skill, const CharObject& owner);
void reseal(SkillObject& skill, const CharObject& owner);

// Stat totals

/// What PlayerClass::heroUpcCk must hold.
CheckValue getUpcCk(const HeroObject& hero);
/// What PlayerClass::petUpcCk must hold.
CheckValue getUpcPetCk(const PlayerClass& player);

}  // namespace velor
