// The two sound switches. Whoever flips one saves the settings afterwards.
#pragma once

namespace velor {

class Audio;
struct PlayerClass;

/// Sets the switch, and starts the music from its beginning or stops it.
void switchMusic(PlayerClass& player, Audio& audio, bool on);
void switchEffects(PlayerClass& player, Audio& audio, bool on);

}  // namespace velor
