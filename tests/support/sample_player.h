#pragma once

#include "core/load_class.h"
#include "core/player_class.h"
#include "core/save_form.h"

namespace velor {

// A small hand-made world, for tests that should not depend on the game's content.

namespace sample {

constexpr int kSword = 118;  ///< 1 x 3 cells.
constexpr int kArmour = 1;   ///< 2 x 3 cells.
constexpr int kRing = 1001;
constexpr int kCharm = 181;
constexpr int kPet = 231;
constexpr int kPotion = 601;

constexpr int kMageSkill = 10;
constexpr int kKnightSkill = 20;
constexpr int kSwordsmenSkill = 30;
constexpr int kMasterSkill = 430;
constexpr int kGrantedSkill = 416;

constexpr int kTown = 1;
constexpr int kField = 7;
constexpr int kFirstQuest = 1;
constexpr int kFirstAchievement = 1;

}  // namespace sample

/// The records of one data file. Text number N reads "text N" in English.
SaveForm sampleDataFile(DataKind kind);

/// Fills the player's texts and definitions from the sample data files.
void addSampleDefinitions(PlayerClass& player);

/// One more item definition: a plain one of one cell.
void addSampleDefinition(PlayerClass& player, int itemId);

/// Puts a sealed character with no belongings and fresh progress in play, in slot 1 of three.
CharObject& startSampleCharacter(PlayerClass& player, HeroClass heroClass = HeroClass::Knight, int level = 10);

/// A sealed item of the character in play, appended to the list that its location calls for (none for a chest).
/// It has no options, and takes no cells of the bag.
ItemPtr addSampleItem(PlayerClass& player, int itemId, Location location = Location::Bag, int cell = 0);

/// A sealed skill of the character in play.
SkillPtr addSampleSkill(PlayerClass& player, int skillId, int level);

}  // namespace velor
