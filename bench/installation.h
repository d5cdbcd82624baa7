#pragma once

#include "core/player_class.h"
#include "engine/files.h"
#include "engine/settings.h"

namespace velor {

/// The game's own assets and settings, with saves in a folder that goes when the benchmark ends.
struct Installation {
    Installation() { files.makeFolder(""); }
    ~Installation() { files.removeFolder(""); }

    DiskFileSystem disk;
    Files files{disk, defaultAssetFolder(), programFolder() + "bench-saves/"};
    Settings settings{files.readAsset(Settings::kFileName).value_or("")};
    PlayerClass player;
};

}  // namespace velor
