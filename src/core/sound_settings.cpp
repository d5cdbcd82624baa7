/*
 * Records a sound switch in the player's settings and applies it to the audio engine at once,
 * where an effects or music volume of 0 stands for off.
 */
#include "core/sound_settings.h"

#include "core/ids/sounds.h"
#include "core/player_class.h"
#include "engine/audio.h"

namespace velor {
namespace {

constexpr float kMusicVolume = 0.5f;
constexpr float kEffectsVolume = 0.7f;

}  // namespace

void switchMusic(PlayerClass& player, Audio& audio, bool on) {
    player.musicOn = on;
    audio.setMusicVolume(on ? kMusicVolume : 0);
    on ? audio.playMusic(sound::kMusic) : audio.stopMusic();
}

void switchEffects(PlayerClass& player, Audio& audio, bool on) {
    player.effectsOn = on;
    audio.setEffectsVolume(on ? kEffectsVolume : 0);
}

}  // namespace velor
