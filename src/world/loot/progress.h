// What grows as the hero fights, besides the hero.
#pragma once

#include "engine/geometry.h"

namespace velor {

class World;
struct PlayerClass;
struct WorldObject;

/// The campaign node under attack, or null while there is none.
WorldObject* attackedNode(PlayerClass& player);

/// Counts a won assault ("chiếm thành") on the campaign node under attack.
void updateChiemthanh(World& world);

/// Adds points to the bag's score token of an event, or starts one, which falls at `where` when the bag has no room
/// for it. False when the new token could not be made.
bool addScoreTo666(World& world, int eventCode, int amount, Vec2 where);
/// What a slain captain adds to the clan war's score token, wherever it falls.
void addCaptainScore(World& world, Vec2 where);

/// Counts one more fixed prize in the character's tally, by which the dragon's sure drop is timed.
void countPrize(World& world);

/// Experience for the worn pet; `guard` is guard::petExp(amount).
void updatePetE(World& world, int amount, int guard);

/// Practice for the worn manual ("mật tịch"), when its own skill has hit.
void updateSkillMattich(World& world, int skillId);

}  // namespace velor
