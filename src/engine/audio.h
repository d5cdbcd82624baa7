#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace velor {

class Files;

/// Music and effects, named by their asset paths. Volumes go from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadMusic(std::string_view path) = 0;
    /// Plays from the beginning, looping.
    virtual void playMusic(std::string_view path) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(std::string_view path) = 0;
    virtual void playEffect(std::string_view path) = 0;
    virtual void setEffectsVolume(float volume) = 0;

    /// Stops everything and frees what was loaded.
    virtual void end() = 0;
};

/// Makes no sound, but still notices a missing file and keeps what would be heard.
class SilentAudio final : public Audio {
public:
    explicit SilentAudio(const Files& files) : files_(files) {}

    void preloadMusic(std::string_view path) override { check(path); }
    void playMusic(std::string_view path) override;
    void stopMusic() override { music.clear(); }
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void preloadEffect(std::string_view path) override { check(path); }
    void playEffect(std::string_view path) override;
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    void end() override { stopMusic(); }

    std::string music;
    std::string lastEffect;
    bool musicPaused = false;
    float musicVolume = 1;
    float effectsVolume = 1;

private:
    void check(std::string_view path);

    const Files& files_;
    std::set<std::string, std::less<>> checked_;
};

/// The sound device, or silence where there is none.
std::unique_ptr<Audio> openAudio(const Files& files);

}  // namespace velor
