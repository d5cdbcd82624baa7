#include <algorithm>
#include <chrono>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "app/game_control.h"
#include "core/ids/maps.h"
#include "drive/driver.h"
#include "engine/stage.h"
#include "scene/city.h"
#include "tools/allocations.h"
#include "world/maps/map_services.h"
#include "world/world.h"

namespace velor {
namespace {

using Timer = std::chrono::steady_clock;

/// A minute and a half of the game.
constexpr int kSteps = 90 * Stage::kStepsPerSecond;

/// The hero on auto-play, on a field map of its own level.
struct Hunt {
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
    state.SetLabel("goal: 0.2 ms, 2 ms at worst");
}
BENCHMARK(BattleStep)->Iterations(kSteps)->Unit(benchmark::kMillisecond);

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
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.SetLabel("goal: 8 ms, 160 MB when run alone");
}
BENCHMARK(BattleFrameDrawn)->Iterations(kSteps / 6)->UseRealTime()->Unit(benchmark::kMillisecond);

void AutoPlayStep(benchmark::State& state) {
    Hunt hunt;
    if (!hunt.started) return state.SkipWithError("the game did not start");
    measure(state, [&] { hunt.driver.step(); });
    state.counters["times_real_time"] = {Stage::kStepSeconds, benchmark::Counter::kIsIterationInvariantRate};
    state.SetLabel("goal: 200 times real time");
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
    state.SetLabel("goal: 50 ms");
}
BENCHMARK(MapChange)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velor
