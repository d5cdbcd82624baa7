/*
 * Holds the asset paths of the music and the effects, and gathers the effects into one array so
 * that other code can go through them without naming each.
 */
#pragma once

#include <array>

namespace velor::sound {

constexpr const char* kMusic = "sound/bg.mp3";

constexpr const char* kAttack = "sound/attack.ogg";
constexpr const char* kCurse = "sound/attackbua.ogg";
constexpr const char* kMapChange = "sound/gotomap.ogg";
constexpr const char* kDeath = "sound/die.ogg";
constexpr const char* kAppear = "sound/visible.ogg";
constexpr const char* kClick = "sound/click.ogg";
constexpr const char* kEnd = "sound/end.ogg";
constexpr const char* kPowerUp = "sound/powerup.ogg";
constexpr const char* kAchievement = "sound/archiup.ogg";
constexpr const char* kAlarm = "sound/sos.ogg";
constexpr const char* kNoMana = "sound/notmana.ogg";

// The size is deduced from the list, so a new effect needs only its entry here. The music is left
// out.
inline constexpr std::array kEffects{kAttack, kCurse,   kMapChange,   kDeath, kAppear, kClick,
                                     kEnd,    kPowerUp, kAchievement, kAlarm, kNoMana};

}  // namespace velor::sound
