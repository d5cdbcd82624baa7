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

void SilentAudio::check(std::string_view path) const {
    if (!files_.assetExists(path)) logMissing("sound", path);
}

}  // namespace velor
