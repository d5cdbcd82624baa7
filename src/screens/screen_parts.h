// What the screens before the world have in common.
#pragma once

#include <memory>

#include "core/ids/heroes.h"
#include "engine/nodes/armature.h"

namespace velor {

class GameplayDelegate;
class Menu;
class Sprite;
struct PlayerClass;

inline constexpr Vec2 kLogoAt{400, 350};
inline constexpr Vec2 kCloseButtonAt{770, 450};

/// The animated landscape.
void addBackdrop(Node& screen);
Sprite& addLogo(Node& screen, const PlayerClass& player, int z);
/// Says in red that the game's data cannot be read.
void addDataFailure(Node& screen, const GameplayDelegate& game);
/// The speaker that switches the music and saves the choice.
void addMusicToggle(Menu& buttons, GameplayDelegate& game, PlayerClass& player);

/// How much larger than on the map a hero is shown.
constexpr float kPortraitScale = 2.2f;
/// A class's figure at that size, not yet added to anything.
std::shared_ptr<Armature> makePortrait(const PlayerClass& player, HeroClass heroClass, Vec2 at);

}  // namespace velor
