// Any window must open within one frame, 16 ms.
#include <cmath>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "app/game_control.h"
#include "drive/driver.h"
#include "scene/city.h"
#include "scene/windows/misc_windows.h"
#include "scene/windows/window_stack.h"
#include "scene/windows/window_table.h"
#include "support/every_window.h"

namespace velor {
namespace {

/// Times the opening and the step that follows it.
void OpenWindow(benchmark::State& state, const WindowCase& window) {
    Driver driver;
    const Outcome ready = driver.run(std::string(kWindowHero) + window.setUp);
    if (!ready) return state.SkipWithError(ready.reason().c_str());
    city& scene = *driver.control().screen<city>();
    for (auto _ : state) {
        window.open(scene);
        driver.step();

        // Checking and closing are left out of the time, so only the opening and its step count.
        state.PauseTiming();
        if (!scene.windows().isOpen(window.tag)) state.SkipWithError("it did not open");
        // Closes by the whole table of rules rather than by this window's tag, so that other
        // windows opened along with it do not stay for the next iteration. The step after it runs
        // untimed as well.
        for (const WindowRule& rule : windowRules()) scene.windows().close(rule.tag);
        driver.step();
        state.ResumeTiming();
    }
}

// Runs while the program's static objects are set up, before main can start the benchmarks. The
// value itself is not needed; it gives the lambda a variable to initialize.
[[maybe_unused]] const bool kWindowsRegistered = [] {
    for (const WindowCase& window : everyWindow()) {
        benchmark::RegisterBenchmark((std::string("OpenWindow/") + window.name).c_str(), OpenWindow, window)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(50);
    }
    return true;
}();

/// Times one frame, stepped and drawn, while a finger sweeps the window's list up and down at `x`.
void ScrollList(benchmark::State& state, void (*open)(city&), float x) {
    Driver driver;
    if (!driver.run(kWindowHero) || !driver.draw()) return state.SkipWithError("the game did not start");
    open(*driver.control().screen<city>());
    // The touch begins at y 110, where the sweep also starts: 270 - 160 * cos(0) = 110.
    driver.touch(TouchPhase::Began, {x, 110});
    float turn = 0;
    for (auto _ : state) {
        turn += 0.1f;
        // y swings between 110 and 430. At 0.1 radians a frame, one sweep down and back takes
        // about 63 frames.
        driver.touch(TouchPhase::Moved, {x, 270 - 160 * std::cos(turn)});
        driver.step();
        driver.draw();
        // Waits for the drawing to finish, so that each frame's time includes its own GL work and
        // not that of the frame before.
        glFinish();
    }
}

// Real time is used because the CPU time of this thread would leave out what it spends waiting in
// glFinish.
BENCHMARK_CAPTURE(ScrollList, Achievements, cityArchiCallback, 100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ScrollList, GoldenItems, cityHoangkimCallback, 100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ScrollList, Guide, cityGuideCallback, 100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velor
