#pragma once

namespace velor {

struct CharObject;

/// The experience that completes `level`, for the hero, the pet and the manual alike.
int expToComplete(int level);

// The guarded forms; core/guards.h derives their `guard`.

/// expToComplete(), or -1 for a wrong guard.
int getExp(int level, int guard);
/// The experience that a book gives at `level`, or -1 for a wrong guard. `count` enters only the guard.
int getExpBook(int level, int count, int guard);
/// 0 when `requirement` is what `level` needs; otherwise voids the character's seal and gives -1.
int x9e(CharObject& character, int level, int requirement, int guard);

}  // namespace velor
