#pragma once

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/http.h"
#include "engine/key_value_store.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "save/save_game.h"
#include "support/sample_player.h"

namespace velor {

/// Puts the sample data files and the default save files among the assets of `disk`.
void installSampleAssets(FileSystem& disk);

/// The services of one launch on `disk`. A second one on the same disk is a restart.
struct SampleDevice {
    static constexpr const char* kAssets = "assets/";
    static constexpr const char* kSaves = "saves/";

    struct NoNetwork final : Http {
        void post(std::string, std::string, std::weak_ptr<const void>, Completion) override {}
    };

    explicit SampleDevice(FileSystem& disk);

    SimulatedClock clock;
    SeededRandom random{1};
    Files files;
    KeyValueStore store{files};
    Settings settings;
    SilentAudio audio{files};
    NoNetwork http;
    Services services{clock, random, files, store, settings, audio, http};
};

/// A launch with a player state and its saved game, but no screens.
struct SampleSession : SampleDevice {
    using SampleDevice::SampleDevice;

    /// Loads the character of slot 1 as the character list would, after `saves.iniPlayer()`.
    FileVerdict play();

    PlayerClass player;
    SaveGame saves{player, services};
};

}  // namespace velor
