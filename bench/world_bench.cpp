#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include "app/game_control.h"
#include "core/ids/maps.h"
#include "drive/driver.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"
#include "engine/system/frame_pacer.h"
#include "scene/city.h"
#include "support/process_memory.h"
#include "tools/allocations.h"
#include "tools/bare_loop.h"
#include "tools/programs.h"
#include "world/maps/map_services.h"
#include "world/world.h"

namespace velor {
namespace {

using Timer = std::chrono::steady_clock;

/// A minute and a half of the game.
constexpr int kSteps = 90 * Stage::kStepsPerSecond;

/// The hero on auto-play, on a field map of its own level.
struct Hunt {
    explicit Hunt(DriveOptions options = {}) : driver(std::move(options)) {}

    Driver driver;
    bool started = static_cast<bool>(driver.run("start 3 10 9\nauto on\nwait 20"));

    World& world() { return driver.control().screen<city>()->world(); }

    /// The clans meet about half a minute after the start.
    void joinBattle() {
        enterInstance(world(), mapid::kBattlefield);
        driver.wait(30);
    }
};

/// Runs the benchmark's loop over `frame`, and reports the worst one and how much they allocate.
template <class Frame>
void measure(benchmark::State& state, Frame frame) {
    const std::size_t allocationsBefore = allocationCount();
    Timer::duration worst{};
    for (auto _ : state) {
        const auto begun = Timer::now();
        frame();
        worst = std::max(worst, Timer::now() - begun);
    }
    state.counters["worst_ms"] = std::chrono::duration<double, std::milli>(worst).count();
    state.counters["allocations"] = {static_cast<double>(allocationCount() - allocationsBefore),
                                     benchmark::Counter::kAvgIterations};
}

void BattleStep(benchmark::State& state) {
    Hunt hunt;
    if (!hunt.started) return state.SkipWithError("the game did not start");
    hunt.joinBattle();
    measure(state, [&] { hunt.driver.step(); });
}
BENCHMARK(BattleStep)->Iterations(kSteps)->Unit(benchmark::kMillisecond);

/// Names, in the process that runs one benchmark alone, the file where it leaves its peak memory.
constexpr const char* kAloneVariable = "VELOR_BENCH_ALONE";

/// The peak memory of the benchmark in a process of its own, or nothing when that cannot be run. In that process,
/// it leaves its own peak for the one that started it.
std::optional<double> peakMegabytesAlone(const std::string& benchmark) {
    if (const char* report = std::getenv(kAloneVariable)) {
        std::ofstream(report) << peakMegabytes();
        return std::nullopt;
    }
    double peak = 0;
    const std::optional<std::string> figures = figuresAlone(benchmark, kAloneVariable);
    if (!figures || !(std::istringstream(*figures) >> peak)) return std::nullopt;
    return peak;
}

void BattleFrameDrawn(benchmark::State& state) {
    Hunt hunt;
    if (!hunt.started || !hunt.driver.draw()) return state.SkipWithError("the game did not start");
    hunt.joinBattle();
    hunt.driver.draw();
    measure(state, [&] {
        hunt.driver.step();
        hunt.driver.draw();
        glFinish();
    });
    if (const std::optional<double> peak = peakMegabytesAlone("BattleFrameDrawn")) state.counters["peak_mb"] = *peak;
}
BENCHMARK(BattleFrameDrawn)->Iterations(kSteps / 6)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The frame of the battle as the clans meet, drawn again and again, against a bare GL loop that draws its quads.
void BattleDrawnVsBare(benchmark::State& state) {
    Hunt hunt;
    Renderer* const renderer = hunt.started ? hunt.driver.draw() : nullptr;
    if (!renderer) return state.SkipWithError("the game did not start");
    hunt.joinBattle();
    raceBareLoop(state, *renderer, [&] { hunt.driver.draw(); });
    state.counters["blended_cover"] = renderer->totals().blendedCover;
    state.counters["opaque_cover"] = renderer->totals().opaqueCover;
}
BENCHMARK(BattleDrawnVsBare)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

/// Names, in the process that plays the battle in a window, the file where it leaves its figures.
constexpr const char* kWindowVariable = "VELOR_BENCH_WINDOW";
/// Long enough for the rasterizer's threads and the textures uploaded a frame at a time to settle.
constexpr double kWindowWarmUpSeconds = 3;
constexpr double kWindowSeconds = 12;

/// Of all the process's threads.
double processCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

struct WindowFigures {
    double cpuPercent = 0;
    double residentMb = 0;
    double framesPerSecond = 0;
};

/// Plays the battle in a window as the game's frame loop does: steps as real time asks, one texture uploaded ahead
/// and a frame shown each 60th of a second.
std::optional<WindowFigures> playBattleInAWindow() {
    Hunt hunt({.window = true});
    Renderer* const renderer = hunt.started ? hunt.driver.draw() : nullptr;
    if (!renderer) return std::nullopt;
    hunt.joinBattle();

    using Clock = std::chrono::steady_clock;
    FramePacer pacer(Clock::now());
    const auto playFor = [&](double seconds) {
        int frames = 0;
        for (const auto end = Clock::now() + std::chrono::duration<double>(seconds); Clock::now() < end;) {
            const int steps = pacer.takeDueSteps(Clock::now());
            for (int i = 0; i < steps; ++i) hunt.driver.step();
            if (steps > 0) {
                renderer->uploadNextTexture();
                hunt.driver.draw();
                ++frames;
            }
            std::this_thread::sleep_until(pacer.nextStep() - FramePacer::kStep / 4);
        }
        return frames;
    };
    playFor(kWindowWarmUpSeconds);
    const double cpuBefore = processCpuSeconds();
    const auto begun = Clock::now();
    const int frames = playFor(kWindowSeconds);
    const double seconds = std::chrono::duration<double>(Clock::now() - begun).count();
    return WindowFigures{100 * (processCpuSeconds() - cpuBefore) / seconds, megabytesOf("VmRSS:"), frames / seconds};
}

/// Mesa's software rasterizer then works on the thread that draws. Its work is then the CPU of each frame, free of
/// the waits of its many threads on a loaded machine.
constexpr const char* kOneRasterizerThread = "LP_NUM_THREADS=0 ";

/// Runs the benchmark again in a process of its own, under a display server of its own, with `settings` for the
/// environment.
std::optional<WindowFigures> battleInAWindowUnderXvfb(const std::string& settings = "") {
    const std::optional<std::string> report =
        figuresAlone("BattleInAWindow", kWindowVariable,
                     "xvfb-run -a -s '-screen 0 1280x800x24' env SDL_VIDEODRIVER=x11 " + settings);
    WindowFigures figures;
    if (!report ||
        !(std::istringstream(*report) >> figures.cpuPercent >> figures.residentMb >> figures.framesPerSecond)) {
        return std::nullopt;
    }
    return figures;
}

/// The busiest battle at 60 frames a second in the window of a display server: the CPU of all the process's threads,
/// the rasterizer's among them, and its resident memory; and, played again with one rasterizer thread, the CPU that
/// each frame takes.
void BattleInAWindow(benchmark::State& state) {
    const char* report = std::getenv(kWindowVariable);
    std::optional<WindowFigures> figures;
    std::optional<WindowFigures> alone;
    for (auto _ : state) {
        figures = report ? playBattleInAWindow() : battleInAWindowUnderXvfb();
        if (!report) alone = battleInAWindowUnderXvfb(kOneRasterizerThread);
    }
    if (!figures || (!report && !alone)) return state.SkipWithError("the battle did not play in a window under Xvfb");
    if (report)
        std::ofstream(report) << figures->cpuPercent << ' ' << figures->residentMb << ' ' << figures->framesPerSecond;
    state.counters["cpu_percent"] = figures->cpuPercent;
    state.counters["resident_mb"] = figures->residentMb;
    state.counters["frames_per_second"] = figures->framesPerSecond;
    if (alone) state.counters["frame_cpu_ms_one_thread"] = 10 * alone->cpuPercent / alone->framesPerSecond;
}
BENCHMARK(BattleInAWindow)->Iterations(1)->Unit(benchmark::kSecond);

void AutoPlayStep(benchmark::State& state) {
    Hunt hunt;
    if (!hunt.started) return state.SkipWithError("the game did not start");
    measure(state, [&] { hunt.driver.step(); });
    state.counters["times_real_time"] = {Stage::kStepSeconds, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(AutoPlayStep)->Iterations(kSteps)->Unit(benchmark::kMillisecond);

/// Between two fields, whose monsters are stored and restored each time.
void MapChange(benchmark::State& state) {
    Hunt hunt;
    if (!hunt.started) return state.SkipWithError("the game did not start");
    const int home = hunt.world().map.id();
    hunt.world().goTo(home - 1);
    hunt.driver.wait(20);
    measure(state, [&] {
        hunt.world().goTo(hunt.world().map.id() == home ? home - 1 : home);
        hunt.driver.step();
    });
}
BENCHMARK(MapChange)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velor
