#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "app/game_control.h"
#include "drive/driver.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"

namespace velor {
namespace {

/// The launch as a player waits for it: frames drawn, each lasting a 60th of a second or as long as its work takes.
/// The loading screen's own animation accounts for 3.5 s.
void LaunchToTitle(benchmark::State& state) {
    using Timer = std::chrono::steady_clock;
    const auto secondsSince = [](Timer::time_point start) {
        return std::chrono::duration<double>(Timer::now() - start).count();
    };
    double longestFrame = 0;
    for (auto _ : state) {
        const auto launched = Timer::now();
        Driver driver;
        Renderer* const renderer = driver.draw();
        if (!renderer) return state.SkipWithError("cannot draw");
        double waited = secondsSince(launched);
        for (int frames = 0; driver.control().modelType() != ScreenType::Title; ++frames) {
            if (frames > 10 * Stage::kStepsPerSecond) return state.SkipWithError("the loading stopped");
            const auto begun = Timer::now();
            driver.step();
            renderer->uploadNextTexture();
            driver.draw();
            const double frame = secondsSince(begun);
            longestFrame = std::max(longestFrame, frame);
            waited += std::max<double>(frame, Stage::kStepSeconds);
        }
        state.SetIterationTime(waited);
    }
    state.counters["longest_frame_ms"] = longestFrame * 1000;
}
BENCHMARK(LaunchToTitle)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velor
