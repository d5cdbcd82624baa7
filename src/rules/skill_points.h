// Skill points: one for each hero level, to spend on class skills, and one for each rebirth, for master skills.
#pragma once

namespace velor {

struct PlayerClass;

/// The master tier from which master skills are taught and can be raised.
constexpr int kTierOfMasterSkills = 3;

/// Both are negative when more are spent than the hero has.
int freeSkillPoints(const PlayerClass& player);
int freeMasterPoints(const PlayerClass& player);

/// Puts the sealed skills whose class code passes the test back to level 0. Locked ones stay locked.
void refundSkills(PlayerClass& player, bool (*hasClassCode)(int));

/// Appends a sealed record at `level` for each skill in the tree of the hero's class.
void grantClassSkills(PlayerClass& player, int level);
/// Appends a sealed record at level 0 for each master skill.
void grantMasterSkills(PlayerClass& player);

}  // namespace velor
