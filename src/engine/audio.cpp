#include "engine/audio.h"

#include "engine/files.h"
#include "engine/log.h"

namespace velor {

void SilentAudio::playMusic(std::string_view path) {
    check(path);
    music = path;
    musicPaused = false;
}

void SilentAudio::playEffect(std::string_view path) {
    if (path == lastEffect) return;
    check(path);
    lastEffect = path;
}

void SilentAudio::check(std::string_view path) {
    // Read as the mixer reads it, so that a damaged sound is refused here too.
    if (checked_.emplace(path).second && !files_.readAsset(path)) logMissing("sound", path);
}

}  // namespace velor
