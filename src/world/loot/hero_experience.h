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

/// What follows any change of the hero's level: its label, the experience bar, and every stat derived anew, on the
/// HUD and in an open hero window. The world may have been left afterwards.
void levelChanged(World& world);

/// What follows a new level: levelChanged(), then its chat line and the achievements that it completes. Saves
/// everything.
void celebrateLevelUp(World& world, int lastGain);

}  // namespace velor
