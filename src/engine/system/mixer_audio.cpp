/*
 * Plays music and effects through SDL_mixer, or falls back to silent audio when no device opens.
 * Each kind of sound has its shelf, which loads a path when it is first preloaded or played and
 * keeps it until end() empties both. openAudio starts the subsystem and the device, and the
 * MixerAudio it returns takes over closing them.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/log.h"

namespace velor {
namespace {

constexpr int kSampleRate = 44100;
// About 23 ms of sound at 44100 samples a second: a smaller buffer would answer sooner, but run
// dry more easily.
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 16;
constexpr int kAnyVoice = -1;
constexpr int kForever = -1;

int toMixerVolume(float volume) {
    // The fraction is cut off: 0.5 gives 64 of SDL_mixer's 128, and anything above 1 gives 128.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

/// Sounds of one kind by path, read through the asset files so that a damaged one is refused as any asset is. One
/// that fails to load is logged once and stays null.
template <class Sound>
class SoundShelf {
public:
    using Load = Sound* (*)(SDL_RWops* source, int freeSource);
    using Free = void (*)(Sound*);

    SoundShelf(const Files& files, Load load, Free free) : files_(files), load_(load), free_(free) {}

    Sound* get(std::string_view path) {
        auto found = sounds_.find(path);
        if (found == sounds_.end()) {
            found = sounds_.emplace(path, Shelved{files_.readAsset(path).value_or(""), Owned(nullptr, free_)}).first;
            // Loading waits until the bytes are in the map, whose entries never move. A short
            // string keeps its characters inside itself, so moving it later would leave the source
            // pointing at the old place.
            Shelved& shelved = found->second;
            if (!shelved.bytes.empty()) {
                SDL_RWops* source = SDL_RWFromConstMem(shelved.bytes.data(), static_cast<int>(shelved.bytes.size()));
                // The 1 leaves it to the loader to free the source; the bytes stay ours.
                shelved.sound.reset(load_(source, 1));
            }
            if (!shelved.sound) logMissing("sound", path);
        }
        return found->second.sound.get();
    }

    void clear() { sounds_.clear(); }

private:
    using Owned = std::unique_ptr<Sound, Free>;
    /// Music is read from its bytes while it plays, so they go only after it.
    struct Shelved {
        // Must stay declared before the sound: members are destroyed in reverse order.
        std::string bytes;
        Owned sound;
    };

    const Files& files_;
    Load load_;
    Free free_;
    std::map<std::string, Shelved, std::less<>> sounds_;
};

class MixerAudio final : public Audio {
public:
    explicit MixerAudio(const Files& files)
        : music_(files, Mix_LoadMUS_RW, Mix_FreeMusic), effects_(files, Mix_LoadWAV_RW, Mix_FreeChunk) {
        Mix_AllocateChannels(kVoices);
    }

    // The shelves are members and would outlive this body, so end() empties them first: sounds
    // must be freed while the mixer is still open.
    ~MixerAudio() override {
        end();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadMusic(std::string_view path) override { music_.get(path); }
    void playMusic(std::string_view path) override {
        if (Mix_Music* music = music_.get(path)) Mix_PlayMusic(music, kForever);
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(toMixerVolume(volume)); }

    void preloadEffect(std::string_view path) override { effects_.get(path); }
    void playEffect(std::string_view path) override {
        // When all 16 voices are busy the call fails, and this effect is not heard.
        if (Mix_Chunk* effect = effects_.get(path)) Mix_PlayChannel(kAnyVoice, effect, 0);
    }
    void setEffectsVolume(float volume) override { Mix_Volume(kAnyVoice, toMixerVolume(volume)); }

    // Playing stops before the sounds are freed. A path asked for afterwards is read and loaded
    // anew.
    void end() override {
        Mix_HaltMusic();
        Mix_HaltChannel(kAnyVoice);
        music_.clear();
        effects_.clear();
    }

private:
    SoundShelf<Mix_Music> music_;
    SoundShelf<Mix_Chunk> effects_;
};

}  // namespace

std::unique_ptr<Audio> openAudio(const Files& files) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
            return std::make_unique<MixerAudio>(files);
        }
        // No MixerAudio will exist to stop the subsystem, so the start is undone here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    logText("no sound device, playing silently: %s", SDL_GetError());
    return std::make_unique<SilentAudio>(files);
}

}  // namespace velor
