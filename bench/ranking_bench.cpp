// A leaderboard page must be taken in, and a hero opened, within one frame, 16 ms.
#include <benchmark/benchmark.h>

#include "app/game_control.h"
#include "core/ids/items.h"
#include "core/ids/slots.h"
#include "core/save_form.h"
#include "drive/driver.h"
#include "rules/skill_points.h"
#include "save/character_files.h"
#include "save/item_records.h"
#include "scene/city.h"
#include "scene/services/world_replies.h"
#include "scene/windows/net_windows.h"
#include "scene/windows/window_stack.h"
#include "views/misc/ranking/rank_view.h"

namespace velor {
namespace {

constexpr int kRowsPerPage = 10;

/// A first page of masters who wear the best there is in every slot.
ReceiveObject fullPage(city& scene) {
    // The reply is built from this player, so the skills granted here are the ones that each row
    // carries.
    PlayerClass& player = scene.player();
    grantMasterSkills(player);
    SaveForm worn;
    for (int cell = 0; cell < slot::kHeroPanelCount + slot::kExtraPanelCount; ++cell) {
        // The same kind of sword goes into each cell of both panels; its place is then set by
        // hand, before its record is written.
        const ItemPtr sword = scene.game().newItem(item::kSetSword, {.noBag = true, .grade = ItemRequest::kBestGrade});
        sword->itemLocation = Location::WornByHero;
        sword->cell = cell;
        getItemNode(worn.root(), *sword);
    }
    ReceiveObject reply{.answerType = ReplyType::Ranking, .hasPayload = true, .askedPage = {0, 1}};
    for (int rank = 1; rank <= kRowsPerPage; ++rank) {
        // Each of the ten rows holds its own encoded copy of the same skills and items, so no row
        // is lighter than another.
        reply.answerData.push_back({{{"id", rank},
                                     {"ra", rank},
                                     {"na", "Champion"},
                                     {"lv", 300},
                                     {"mp", 2},
                                     {"ql", 3},
                                     {"sk", writeSkillFile(player).encode(player.saveKey)},
                                     {"it", worn.encode(player.saveKey)}}});
    }
    return reply;
}

enum class Step { TakeReply, ReadCache, OpenHero };

// Runs all three steps in each iteration, with the clock running only for `timed`. Their order
// matters: the page is taken in before a hero is opened from it.
void Leaderboard(benchmark::State& state, Step timed) {
    Driver driver;
    const Outcome ready = driver.run("start 2 200 1");
    if (!ready) return state.SkipWithError(ready.reason().c_str());
    city& scene = *driver.control().screen<city>();
    const ReceiveObject reply = fullPage(scene);

    // The driver's step is inside the timed span, so the figure covers the frame after the work
    // too.
    const auto run = [&](Step step, const auto& work) {
        if (step == timed) state.ResumeTiming();
        work();
        driver.step();
        if (step == timed) state.PauseTiming();
    };
    for (auto _ : state) {
        state.PauseTiming();
        // Reset so that a pass does not start from the cache time of the pass before.
        scene.player().rankCacheTime = 0;
        menuRankCallback(scene);
        run(Step::TakeReply, [&] { scene.replies().getRankByType(reply); });
        run(Step::OpenHero, [&] { scene.actionDelegate(Action::ShowRankedHero, 1); });
        // The driver's own hero is level 200, so the text tells that a row of the reply, with lv
        // 300, was opened.
        if (!driver.sees("Level: 300")) return state.SkipWithError("the hero did not open");
        run(Step::ReadCache, [&] { menuRankCallback(scene); });
        // The library expects a running clock at the end of an iteration, and the next pass begins
        // by pausing it.
        state.ResumeTiming();
    }
}

// The count is fixed because the library would otherwise repeat until the timed step alone filled
// its minimum time, untimed steps included.
BENCHMARK_CAPTURE(Leaderboard, TakeReply, Step::TakeReply)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(Leaderboard, ReadCache, Step::ReadCache)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(Leaderboard, OpenHero, Step::OpenHero)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace velor
