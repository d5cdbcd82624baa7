// Opens the settings, the ways to travel and the other windows of the HUD, and answers their action codes.
#pragma once

#include "core/ids/actions.h"

namespace velor {

class city;

/// The settings.
void citySoundCallback(city& scene);
/// The rename window.
void menuPutnameCallback(city& scene);
/// The auto-play settings.
void menuSkillAutoCallback(city& scene);
/// The skill picker.
void openSetting(city& scene, PickerKind kind);
/// The extra buttons.
void menuButtonExtCallback(city& scene);

void citySmallMapCallback(city& scene);
/// Scrolls the minimap, if it is open, after the hero.
void scrollMinimap(city& scene);
/// The teleport list. The first touch of a waystone only opens that stone.
void openPort(city& scene, TeleportMode mode);
void cityGuideCallback(city& scene);

/// The achievements.
void cityArchiCallback(city& scene);
/// The golden items ("hoàng kim").
void cityHoangkimCallback(city& scene);
/// The score table of the battle or arena; `finished` adds its result and its reward.
void menuTkRankCallback(city& scene, bool finished);

bool miscAction(city& scene, Action code, int a, int b);

}  // namespace velor
