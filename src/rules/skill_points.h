// Skill points: one for each hero level, to spend on class skills, and one for each rebirth, for master skills.
#pragma once

namespace velor {

struct HeroObject;
struct PlayerClass;
struct SkillObject;
struct SkillObjectOpen;

constexpr int kMaxMasterTier = 3;
/// The master tier from which master skills are taught and can be raised.
constexpr int kTierOfMasterSkills = 3;
/// The levels of the class skills that the first and the second master tier unlock.
constexpr int kFirstTierSkillLevel = 150;
constexpr int kSecondTierSkillLevel = 220;

/// Both are negative when more are spent than the hero has.
int freeSkillPoints(const PlayerClass& player);
int freeMasterPoints(const PlayerClass& player);

/// Whether one more point may go into a learned skill.
bool checkCountSkill(const PlayerClass& player, const SkillObject& skill, const SkillObjectOpen& definition);
/// Whether the skill is one that a master tier unlocks, and the hero has not reached that tier.
bool lacksPromotion(const HeroObject& hero, const SkillObjectOpen& definition);
/// Whether a skill book would unlock the skill.
bool canLearnSkill(const HeroObject& hero, const SkillObjectOpen& definition);

/// Puts the sealed skills whose class code passes the test back to level 0. Locked ones stay locked.
void refundSkills(PlayerClass& player, bool (*hasClassCode)(int));

/// Appends a sealed record at `level` for each skill in the tree of the hero's class.
void grantClassSkills(PlayerClass& player, int level);
/// Appends a sealed, locked record for each skill of the class's tree that the hero has none of, as when a character
/// saved before the skill came to the tree is played.
void grantMissingClassSkills(PlayerClass& player);
/// Appends a sealed record at level 0 for each master skill.
void grantMasterSkills(PlayerClass& player);

}  // namespace velor
