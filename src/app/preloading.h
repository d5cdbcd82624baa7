// The pictures, figures and sounds that are loaded once, at launch, in portions that each fit between two frames of
// the loading screen. What is missing is logged and skipped.
#pragma once

namespace velor {

class Assets;
class Audio;
struct PlayerClass;

namespace preload {

/// What the loading screen itself shows.
void firstPictures(Assets& assets);
void auraSheets(Assets& assets);
void iconSheets(Assets& assets);
void interfaceSheets(Assets& assets);
void sounds(Audio& audio);
/// Also reads the figure list into the player state, for the three below.
void heroes(Assets& assets, PlayerClass& player);
void monsters(Assets& assets, const PlayerClass& player);
void npcs(Assets& assets, const PlayerClass& player);
void mounts(Assets& assets, const PlayerClass& player);
/// Also lists them in the player state: the wings as the figure list has them.
void skeletons(Assets& assets, PlayerClass& player);
void effects(Assets& assets);

}  // namespace preload
}  // namespace velor
