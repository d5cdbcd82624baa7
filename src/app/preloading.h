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
void heroes(Assets& assets);
void monsters(Assets& assets);
void npcs(Assets& assets);
void mounts(Assets& assets);
/// Also lists them in the player state.
void skeletons(Assets& assets, PlayerClass& player);
void effects(Assets& assets);

}  // namespace preload
}  // namespace velor
