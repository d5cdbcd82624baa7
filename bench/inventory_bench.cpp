// A drag allocates nothing from frame to frame.
#include <benchmark/benchmark.h>

#include "app/game_control.h"
#include "drive/driver.h"
#include "scene/city.h"
#include "scene/input/item_drag.h"
#include "tools/allocations.h"

namespace velor {
namespace {

/// Times one move of the finger, from the touch event to the floating icon.
void DragAnItem(benchmark::State& state) {
    Driver driver;
    const Outcome ready = driver.run("start 2 200 1\ngive 1001 1\ntap @btoption2.png");
    if (!ready) return state.SkipWithError(ready.reason().c_str());
    driver.touch(TouchPhase::Began, *driver.find("@itemicon1001.png"));
    driver.touch(TouchPhase::Moved, {400, 240});
    if (!driver.control().screen<city>()->drag().isDragging()) return state.SkipWithError("nothing is dragged");

    const std::size_t before = allocationCount();
    int move = 0;
    for (auto _ : state) driver.touch(TouchPhase::Moved, Vec2(++move % 800, 240));
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(DragAnItem)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velor
