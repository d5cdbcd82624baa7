/*
 * Starts the desktop game and reports the outcome as the exit status. launch() settles the
 * settings, the save folder and the lock on it, then play() opens the window, builds the engine
 * objects and runs the frame loop until it ends. A failure on the way returns false up to main().
 */
#include <cstdlib>
#include <random>

#include "app/application.h"
#include "core/game_layer.h"
#include "engine/asset_check.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/http.h"
#include "engine/key_value_store.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/renderer.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "engine/strings.h"
#include "engine/system/display.h"
#include "engine/system/folder_lock.h"
#include "engine/system/frame_loop.h"
#include "platform/desktop_host.h"

namespace velor {
namespace {

/// When the screen cannot be asked.
constexpr Vec2 kFallbackWindowSize = kDesignSize;

std::string environment(const char* name) {
    // An unset variable gives null, from which a string must not be built; callers see it as
    // empty.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string saveFolder(const Settings& settings) {
    // A folder named in the settings is used as it stands. Otherwise "/velor" is appended:
    // XDG_DATA_HOME=/data gives /data/velor, and without it HOME=/home/player gives
    // /home/player/.local/share/velor.
    if (std::string chosen = settings.get("saves"); !chosen.empty()) return chosen;
    const std::string dataHome = environment("XDG_DATA_HOME");
    return (dataHome.empty() ? environment("HOME") + "/.local/share" : dataHome) + "/velor";
}

/// The size that the settings name, or else the largest of the game's shape that the screen leaves room for.
Vec2 startWindowSize(const Settings& settings) {
    // A setting that does not parse as a size falls through to the measured one.
    if (const std::optional<Vec2> chosen = parseWindowSize(settings.get("windowSize"))) return *chosen;
    const std::optional<Vec2> area = usableScreenArea();
    return area ? fittingWindowSize(kDesignSize, *area) : kFallbackWindowSize;
}

bool play(Files& files, Settings& settings) {
    const Vec2 windowSize = startWindowSize(settings);
    const std::unique_ptr<Display> display = Display::open("velor", windowSize, Display::Kind::Window);
    if (!display) return false;

    // The order of these locals matters: they are destroyed in reverse, so the stage outlives the
    // renderer, the host and the application that are built on it.
    Stage stage(files, windowSize);
    Renderer renderer(stage.assets());
    if (!renderer.works()) {
        logLine("cannot draw: this OpenGL ES driver does not take the game's shaders");
        return false;
    }

    SystemClock clock;
    SeededRandom random(std::random_device{}());
    KeyValueStore store(files);
    const std::unique_ptr<Audio> audio = openAudio(files);
    const std::unique_ptr<Http> http = openHttp(stage.mailbox());
    Services services{clock, random, files, store, settings, *audio, *http};
    // Both callbacks hold the stage by reference, so the host must not be kept beyond this
    // function.
    DesktopHost host([&](std::function<void()> work) { stage.post(std::move(work)); }, localeLanguageCode(),
                     [&] { stage.requestQuit(); });

    Application application(stage, services, host);
    runFrameLoop(*display, renderer, stage, application);
    return true;
}

bool launch() {
    DiskFileSystem disk;
    Settings settings = Settings::load(disk, defaultAssetFolder());
    CheckedAssets checked(disk, defaultAssetFolder());
    Files files(checked, defaultAssetFolder(), saveFolder(settings));
    // Done ahead of the lock, which is taken on this folder.
    if (!files.makeFolder("")) {
        showStartFailure(formatText("Velor cannot make its save folder %s.", files.writablePath()));
        return false;
    }
    // Held until launch() returns, and so for the whole of play().
    const FolderLock lock(files.writablePath());
    // Asked first to give this case its own message; other failures to lock are caught below and
    // shown with their reason.
    if (lock.heldByAnother()) {
        showStartFailure(formatText("Velor is already running on the saves in %s.", files.writablePath()));
        return false;
    }
    if (!lock.isHeld()) {
        showStartFailure(
            formatText("Velor cannot keep other copies of itself out of the saves in %s (%s), so it does "
                       "not play on them.",
                       files.writablePath(), lock.failure()));
        return false;
    }
    return play(files, settings);
}

}  // namespace
}  // namespace velor

int main() {
    return velor::launch() ? EXIT_SUCCESS : EXIT_FAILURE;
}
