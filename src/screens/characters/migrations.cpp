/*
 * Derives check values for characters whose save data predates them. Both entry points hand one
 * helper the field, the first version that wrote it and the function that computes it, and the
 * helper leaves a nonzero field alone. What they write goes straight into the character passed in.
 */
#include "screens/characters/migrations.h"

#include "core/records/char_object.h"
#include "engine/numbers.h"
#include "save/check_values.h"

namespace velor {
namespace {

// The first version that wrote each value.
constexpr int kVersionOfGuardSumRs = 36022;
constexpr int kVersionOfGuardSumA = 36026;
constexpr int kVersionOfGuardSumB = 36029;
constexpr int kVersionOfGuardSumExp = 36042;
constexpr int kVersionOfTrd = 36054;
constexpr int kVersionOfDataCk4 = 36058;

// The accounts that are old enough to be trusted without it.
constexpr int kLastAccountWithoutDataCk4 = 3;
constexpr int kLastAccountWithoutTrd = 17999;

template <class Value>
void fill(CharObject& character, Value CharObject::*field, int firstVersion, Value (*derive)(const CharObject&)) {
    // A guardSumB of 0 is derived at version 36028 but left at 36029, because that version could
    // already write it.
    if (character.dataVersion < firstVersion && character.*field == 0) character.*field = derive(character);
}

}  // namespace

void fillMissingCheckValue(CharObject& character) {
    if (isBetween(character.boundAccountId, 1, kLastAccountWithoutDataCk4)) {
        fill(character, &CharObject::dataCk4, kVersionOfDataCk4, getDataCk4);
    }
}

void fillMissingGuards(CharObject& character) {
    fill(character, &CharObject::guardSumRs, kVersionOfGuardSumRs, getGuardSumRs);
    fill(character, &CharObject::guardSumA, kVersionOfGuardSumA, getGuardSumA);
    fill(character, &CharObject::guardSumB, kVersionOfGuardSumB, getGuardSumB);
    fill(character, &CharObject::guardSumExp, kVersionOfGuardSumExp, getGuardSumExp);
    // A character bound to no account has id 0 and is skipped here, as are accounts from 18000 up.
    if (isBetween(character.boundAccountId, 1, kLastAccountWithoutTrd)) {
        fill(character, &CharObject::trd, kVersionOfTrd, getTrd);
    }
}

}  // namespace velor
