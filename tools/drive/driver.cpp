/*
 * Runs the game one step at a time on a simulated clock, at the call of a script or a test. State
 * is split in two: the Device lives as long as the Driver and keeps the clock, draws, log and
 * scratch folder, while the Session is one run of the game, which launch builds anew. Log lines
 * are captured into the Device, and those that tell of a problem are set aside for the script's
 * report. The accessors for control, stage, audio and files reach into the Session, so they need a
 * running game.
 */
#include "drive/driver.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include <GLES2/gl2.h>

#include "app/application.h"
#include "core/game_layer.h"
#include "drive/commands.h"
#include "drive/mortal_disk.h"
#include "drive/survey.h"
#include "drive/temporary_folder.h"
#include "engine/asset_check.h"
#include "engine/audio.h"
#include "engine/http.h"
#include "engine/input.h"
#include "engine/key_value_store.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/renderer.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "engine/system/display.h"
#include "platform/desktop_host.h"

namespace velor {
namespace {

// Used twice in a drag: for the steps of the movement and for those of the rest after it.
constexpr int kStepsOfADrag = 8;

/// The world logs "kill" and a number or a reason when it is left. These are the ways out that a player chooses.
constexpr std::string_view kExitMarker = "kill";
constexpr std::string_view kChosenExits[] = {"kill 26", "kill 28"};
/// The controller ends the world itself when it refuses a change of the wallet.
constexpr std::string_view kWalletRefusal = "wallet change refused";

bool isForcedExit(std::string_view logLine) {
    if (logLine.starts_with(kWalletRefusal)) return true;
    // The chosen exits must match the whole line: "kill 26" is a player's choice, but "kill 260"
    // or "kill" with a reason counts as forced.
    return logLine.starts_with(kExitMarker) && std::ranges::count(kChosenExits, logLine) == 0;
}

int stepsIn(float seconds) {
    // Rounded, not cut off, so that a product that falls just short of a whole number in floating
    // point does not lose a step.
    return toInt(std::round(seconds * Stage::kStepsPerSecond));
}

}  // namespace

/// What outlasts one run of the game.
struct Driver::Device {
    explicit Device(const DriveOptions& options)
        : clock(options.clock),
          random(options.seed),
          capture([this, verbose = options.verbose](auto line, bool missing) {
              if (verbose) std::cerr << line << '\n';
              log.emplace_back(line);
              if (missing || isForcedExit(line)) problems.emplace_back(line);
          }) {}

    TemporaryFolder scratch;
    DiskFileSystem disk{DiskFileSystem::Sync::Skip};
    SimulatedClock clock;
    SeededRandom random;
    std::vector<std::string> log;
    std::vector<std::string> problems;
    // Declared after the log and the problems, which its callback fills: they exist before it is
    // made and are destroyed after it.
    LogCapture capture;
    // Opened by the first draw and kept from one launch to the next, unlike the renderer.
    std::unique_ptr<Display> display;
};

/// One run of the game, in the order in which its parts are made.
struct Driver::Session {
    // The game's file access passes through the asset check and then the mortal disk to the real
    // one. Later members take references to earlier ones, so the order of declaration must stay.
    // With no folder given, saves go to the Device's scratch folder, which is why a new launch
    // finds them again.
    Session(Device& device, const DriveOptions& options)
        : disk(options.disk ? *options.disk : device.disk),
          checked(disk, defaultAssetFolder()),
          files(checked, defaultAssetFolder(), options.saves.empty() ? device.scratch.path() : options.saves),
          settings(Settings::load(disk, defaultAssetFolder())),
          store(files),
          audio(files),
          stage(files, options.size),
          http(options.openHttp ? options.openHttp(stage.mailbox()) : openHttp(stage.mailbox())),
          services{device.clock, options.random ? *options.random : device.random, files, store, settings, audio,
                   *http},
          host([this](std::function<void()> work) { stage.post(std::move(work)); }, options.language,
               [this] { stage.requestQuit(); }) {
        files.makeFolder("");
        settings.set("serverBaseUrl", options.server);
        // Made in the body, not in the list above, because the server must be in the settings
        // before the application starts.
        application.emplace(stage, services, host);
    }

    MortalDisk disk;
    CheckedAssets checked;
    Files files;
    Settings settings;
    KeyValueStore store;
    SilentAudio audio;
    Stage stage;
    std::unique_ptr<Http> http;
    Services services;
    DesktopHost host;
    std::optional<Renderer> renderer;
    // Last, so that it is destroyed first, while the stage, services and host that it was given
    // still exist.
    std::optional<Application> application;
};

Driver::Driver(DriveOptions options)
    : options_(std::move(options)), output_(&std::cout), device_(std::make_unique<Device>(options_)) {
    launch();
}

// Defined here, where Device and Session are complete types. The session is declared after the
// device, so it goes first and its references hold to the end.
Driver::~Driver() = default;

Outcome Driver::run(std::string_view script) {
    std::string report;
    int number = 0;
    const auto note = [&](std::string_view line, std::string_view problem) {
        report += formatText("%sline %d: %s: %s", report.empty() ? "" : "\n", number, trimmed(line), problem);
    };
    for (const std::string_view line : split(script, '\n')) {
        ++number;
        // Blank lines are skipped after they are counted, so the numbers agree with the script.
        // Problems from the launch in the constructor, unless taken before, appear under the first
        // line that is not blank.
        if (trimmed(line).empty()) continue;
        const Outcome outcome = runCommand(*this, line);
        // The script goes on past these, so that one run shows all that is missing.
        for (const std::string& problem : takeProblems()) note(line, problem);
        if (!outcome) {
            note(line, outcome.reason());
            break;
        }
    }
    return report.empty() ? Outcome::done() : Outcome::failed("%s", report);
}

// The stage steps last, with the network settled and the clock already at the new time.
void Driver::step() {
    session_->http->settle();
    clock().advance(Stage::kStepSeconds);
    stage().step();
}

void Driver::wait(float seconds) {
    waitUntil([] { return false; }, seconds);
}

bool Driver::waitUntil(const std::function<bool()>& done, float seconds) {
    // The condition is asked before the first step and again after the last. For a time of three
    // steps that is four questions and three steps; for zero seconds, one question and no step.
    for (int left = stepsIn(seconds); !done(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void Driver::touch(TouchPhase phase, Vec2 point, int finger) {
    stage().input().touch(phase, finger, point * (options_.size / kDesignSize));
}

void Driver::tap(Vec2 point) {
    // A press that lasts one step. With the step after the release, a tap takes two.
    hold(point, Stage::kStepSeconds);
}

Outcome Driver::tap(std::string_view target) {
    const std::optional<Vec2> point = find(target);
    if (!point) return Outcome::failed("nothing visible matches %s", target);
    tap(*point);
    return Outcome::done();
}

void Driver::drag(Vec2 from, Vec2 to) {
    touch(TouchPhase::Began, from);
    for (int i = 1; i <= kStepsOfADrag; ++i) {
        step();
        // The last move lands exactly on the end point: from x = 0 to x = 80 the finger is at 10,
        // 20 and so on up to 80. The step before each move lets the game handle the previous event
        // first.
        touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / kStepsOfADrag));
    }
    // The finger comes to rest, so that a list does not glide on.
    for (int i = 0; i < kStepsOfADrag; ++i) step();
    touch(TouchPhase::Ended, to);
    step();
}

void Driver::hold(Vec2 point, float seconds) {
    touch(TouchPhase::Began, point);
    wait(seconds);
    touch(TouchPhase::Ended, point);
    step();
}

void Driver::back() {
    stage().input().back();
    step();
}

std::optional<Vec2> Driver::find(std::string_view target) const {
    const std::optional<Sight> sight = findSight(stage().scene(), target);
    return sight ? std::optional(toDesign(sight->box.centre())) : std::nullopt;
}

Vec2 Driver::toDesign(Vec2 windowPoint) const {
    return windowPoint * (kDesignSize / options_.size);
}

Renderer* Driver::draw() {
    if (!device_->display) {
        const auto kind = options_.window ? Display::Kind::Window : Display::Kind::OffScreen;
        device_->display = Display::open("velor", options_.size, kind);
    }
    if (!device_->display) return nullptr;
    // Belongs to the session, because it is built on the assets of that session's stage. A run
    // that never draws makes neither display nor renderer.
    std::optional<Renderer>& renderer = session_->renderer;
    if (!renderer) renderer.emplace(stage().assets());
    renderer->setViewport({{0, 0}, options_.size});
    stage().draw(*renderer);
    if (options_.window) {
        device_->display->present();
    } else {
        // The game presents each frame. Here nothing does, and the GL would gather the next frame on top of this one.
        glFinish();
    }
    return &*renderer;
}

Outcome Driver::shot(const std::string& path) {
    const Renderer* renderer = draw();
    if (!renderer) return Outcome::failed("%s", log().back());
    return savePng(renderer->capture(), path) ? Outcome::done() : Outcome::failed("cannot write %s", path);
}

const std::vector<std::string>& Driver::log() const {
    return device_->log;
}

void Driver::clearLog() {
    device_->log.clear();
}

std::vector<std::string> Driver::takeProblems() {
    // Leaves an empty list behind, so each problem is handed out once.
    return std::exchange(device_->problems, {});
}

void Driver::quit() {
    // Does nothing if no game runs. The disk is still alive here, so whatever the closing game
    // saves is kept.
    session_.reset();
}

void Driver::kill() {
    // The disk must die before the session is destroyed; the other way round, the closing game
    // could still save.
    if (session_) session_->disk.die();
    quit();
}

void Driver::launch() {
    // Without this the new session would be built before the assignment destroyed the old one, and
    // two games would share the saves and the clock.
    quit();
    session_ = std::make_unique<Session>(*device_, options_);
}

GameControl& Driver::control() const {
    return session_->application->control();
}

Stage& Driver::stage() const {
    return session_->stage;
}

SilentAudio& Driver::audio() const {
    return session_->audio;
}

Files& Driver::files() const {
    return session_->files;
}

SimulatedClock& Driver::clock() const {
    return device_->clock;
}

}  // namespace velor
