#pragma once

namespace velor {

class World;

enum class ExpGain {
    Refused,  ///< A check has failed: the character's seal is void.
    Gained,
    LevelUp,
};

/// Gives the hero experience, and one level at most; shows it on the bar and in the chat, and re-seals the character.
ExpGain gainExperience(World& world, int amount);

/// What follows a new level: its label, its chat line and the achievements that it completes. Saves everything.
void celebrateLevelUp(World& world, int lastGain);

}  // namespace velor
