// Runs the benchmarks, then prints each figure that has a goal beside it, and whether it is met.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bake/audit/audit.h"

namespace velor {
namespace {

// A time is per iteration and gets converted to the goal's unit; a counter is taken as the
// benchmark reports it.
enum class Figure { CpuTime, RealTime, Counter };
enum class Bound { AtMost, AtLeast };

struct Goal {
    std::string_view what;
    /// A benchmark's name, or the family that begins so and a slash; of several, the one furthest from the goal counts.
    std::string_view benchmark;
    Figure figure;
    // In `unit`. A counter is not converted, so its goal must be on the scale that the benchmark
    // itself reports.
    double goal;
    std::string_view unit;  ///< Of a time, also what it is counted in: "s", "ms" or "us".
    // Read only when `figure` is Counter, and must match the counter's name exactly; otherwise the
    // row reads "not run".
    std::string_view counter = "";
    Bound bound = Bound::AtMost;
};

constexpr double inMegabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / kMegabyte;
}

using enum Figure;
// Rows print in this order, and one benchmark may have several. A goal of 0 with the default bound
// is met by 0 itself, so a single allocation or failed request misses it.
constexpr Goal kGoals[]{
    {"Map + 1,000 sprites, vs a bare GL loop", "DrawAMapAndAThousandSprites", Counter, 1.25, "x", "vs bare"},
    {"Map + sprites + 10 armatures, allocations in 2 s", "DrawAMapAndAThousandSprites", Counter, 0, "", "allocations"},
    {"Busiest battle drawn, vs a bare GL loop", "BattleDrawnVsBare", Counter, 1.5, "x", "vs bare"},
    {"Busiest battle, screens covered by blended quads", "BattleDrawnVsBare", Counter, 2.5, "x", "blended_cover"},
    {"Busiest battle, screens covered by opaque quads", "BattleDrawnVsBare", Counter, 1.2, "x", "opaque_cover"},
    {"100 armatures + 1,000 actions, a step", "StepAHundredArmaturesAndAThousandActs", CpuTime, 0.3, "ms"},
    {"Full save of a late-game character", "SaveALateGameCharacter", CpuTime, 3, "ms"},
    {"All static data read", "ReadAllStaticData", RealTime, 30, "ms"},
    {"Hero and pet stats recomputed", "RecomputeAllStats", CpuTime, 20, "us"},
    {"Bake from nothing", "Bake", Counter, 60, "s", "from_nothing_s"},
    {"Bake after one table", "Bake", Counter, 3, "s", "after_one_table_s"},
    {"Assets on disk", "AssetSizes", Counter, inMegabytes(kFileBudget), "MB", "disk_mb"},
    {"Textures, every image loaded", "AssetSizes", Counter, inMegabytes(kTextureBudget), "MB", "texture_mb"},
    {"Launch to title", "LaunchToTitle", RealTime, 4.0, "s"},
    {"Launch, longest frame", "LaunchToTitle", Counter, 200, "ms", "longest_frame_ms"},
    {"Battle step, mean", "BattleStep", RealTime, 0.2, "ms"},
    {"Battle step, worst", "BattleStep", Counter, 2, "ms", "worst_ms"},
    {"Auto-play, times real time", "AutoPlayStep", Counter, 200, "x", "times_real_time", Bound::AtLeast},
    {"Map change", "MapChange", RealTime, 50, "ms"},
    {"Battle frame drawn, mean", "BattleFrameDrawn", RealTime, 8, "ms"},
    {"Battle, peak memory alone", "BattleFrameDrawn", Counter, 160, "MB", "peak_mb"},
    {"Battle in a window at 60 fps, CPU", "BattleInAWindow", Counter, 150, "%", "cpu_percent"},
    {"Battle in a window at 60 fps, resident memory", "BattleInAWindow", Counter, 155, "MB", "resident_mb"},
    {"Battle in a window, frames a second", "BattleInAWindow", Counter, 59, "", "frames_per_second", Bound::AtLeast},
    {"Battle in a window, CPU a frame on one thread", "BattleInAWindow", Counter, 16, "ms", "frame_cpu_ms_one_thread"},
    {"Battle as played at 60 fps, CPU vs the peer", "BattleAsPlayed", Counter, 0.6, "x", "cpu_vs_peer"},
    {"Battle as played, frames a second", "BattleAsPlayed", Counter, 59, "", "frames_per_second", Bound::AtLeast},
    {"Slowest window opening", "OpenWindow", RealTime, 16, "ms"},
    {"List scrolling, a frame", "ScrollList", RealTime, 16, "ms"},
    {"Drag move, allocations", "DragAnItem", Counter, 0, "", "allocations"},
    {"Ranking page made by the server", "MakeRankingPage", RealTime, 5, "ms"},
    {"Ranking pages served a second", "FetchRankingPages", Counter, 2000, "", "items_per_second", Bound::AtLeast},
    {"Ranking page or hero taken in", "Leaderboard", RealTime, 16, "ms"},
    {"Upload started, in a frame", "StartUpload", RealTime, 16, "ms"},
    {"200 players, p99 of the slowest kind", "CrowdOfPlayers", Counter, 1000, "ms", "worst_p99_ms"},
    {"200 players, requests that failed", "CrowdOfPlayers", Counter, 0, "", "errors"},
    {"200 players, those with no upload taken", "CrowdOfPlayers", Counter, 0, "", "players_without_upload"},
    {"200 players, copies not as acknowledged", "CrowdOfPlayers", Counter, 0, "", "copies_not_as_acknowledged"},
    {"Beside 60 slow clients, slowest request", "OrdinaryRequestsBesideSlowClients", Counter, 2000, "ms", "slowest_ms"},
    {"Beside 60 slow clients, unanswered", "OrdinaryRequestsBesideSlowClients", Counter, 0, "", "unanswered"},
    {"100 untaken 12.6 MB answers, resident once made", "UntakenLargeAnswers", Counter, 300, "MB", "resident_after_mb"},
    {"100 untaken 12.6 MB answers, resident at most", "UntakenLargeAnswers", Counter, 300, "MB", "resident_most_mb"},
    {"Beside 66 unfinished 4 MiB bodies, another request", "OthersBesideUnfinishedBodies", Counter, 1000, "ms",
     "other_ms"},
    {"Beside 2,000 idle connections, another address", "OthersBesideIdleConnections", Counter, 1000, "ms", "other_ms"},
    {"Beside 12 costly TLS greetings a second, slowest", "TlsBesideCostlyGreetings", Counter, 1000, "ms", "slowest_ms"},
    {"Beside 12 costly TLS greetings a second, unanswered", "TlsBesideCostlyGreetings", Counter, 0, "", "unanswered"},
};

using Run = benchmark::BenchmarkReporter::Run;

// The slash keeps longer names out: "UntakenLargeAnswers" takes in "UntakenLargeAnswers/share",
// but "CrowdOfPlayers" does not take in "CrowdOfPlayersOnNewConnections". The index is in range,
// since a name that begins so and is not equal must be longer.
bool isOf(const Run& run, std::string_view benchmark) {
    const std::string& name = run.run_name.function_name;
    return name == benchmark || (name.starts_with(benchmark) && name[benchmark.size()] == '/');
}

// How many of the unit make a second; a unit other than "ms" or "us" counts as seconds.
double perSecond(std::string_view unit) {
    if (unit == "ms") return 1e3;
    if (unit == "us") return 1e6;
    return 1;
}

// Times go through seconds, because a benchmark may report in another unit than its goal: 0.25 in
// a run that reports ms is 0.00025 s, which is 250 for a goal in "us". Gives nothing when the run
// lacks the goal's counter.
std::optional<double> figureOf(const Run& run, const Goal& goal) {
    // The library's multiplier is the number of units in a second, 1000 for ms, so its inverse is
    // the length of one unit in seconds.
    const double seconds = 1 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    switch (goal.figure) {
        case CpuTime: return run.GetAdjustedCPUTime() * seconds * perSecond(goal.unit);
        case RealTime: return run.GetAdjustedRealTime() * seconds * perSecond(goal.unit);
        case Counter: break;
    }
    const auto counter = run.counters.find(std::string(goal.counter));
    if (counter == run.counters.end()) return std::nullopt;
    return counter->second.value;
}

// Four significant digits, so 1.23456 prints as 1.235; a figure without a unit gets no trailing
// space.
std::string withUnit(double value, std::string_view unit) {
    return unit.empty() ? fmt::format("{:.4g}", value) : fmt::format("{:.4g} {}", value, unit);
}

// A figure equal to the goal meets it under either bound.
bool meets(const Goal& goal, double figure) {
    return goal.bound == Bound::AtMost ? figure <= goal.goal : figure >= goal.goal;
}

/// Passes everything on to the report that the options ask for, and keeps the runs for the table. Of repeated runs,
/// the median counts.
class GoalTable final : public benchmark::BenchmarkReporter {
public:
    // The library sets the streams on the reporter it was given, which is this one, so they are
    // handed on before the inner report writes its header. The result is passed back because the
    // library runs no benchmarks when it is false.
    bool ReportContext(const Context& context) override {
        display_.SetOutputStream(&GetOutputStream());
        display_.SetErrorStream(&GetErrorStream());
        return display_.ReportContext(context);
    }
    void Finalize() override { display_.Finalize(); }

    // Failed runs and aggregates other than the median, such as the mean, reach the display but
    // not the table. A goal whose runs all failed therefore reads "not run".
    void ReportRuns(const std::vector<Run>& runs) override {
        display_.ReportRuns(runs);
        hasRun_ = true;
        for (const Run& run : runs) {
            const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !isMedian)) continue;
            // A later run replaces an earlier one of the same name, so a stale figure cannot count
            // as the worst.
            std::erase_if(runs_, [&](const Run& kept) { return kept.benchmark_name() == run.benchmark_name(); });
            // A single run stands for itself. With five repetitions, the five runs are passed over
            // here and the median that follows them is kept.
            if (isMedian || run.repetitions <= 1) runs_.push_back(run);
        }
    }

    /// Nothing when no benchmark ran, as when they are only listed.
    void print(std::FILE* out) const {
        if (!hasRun_) return;
        fmt::print(out, "\n{:<50} {:>12} {:>12}  {}\n", "Goal", "measured", "goal", "met");
        for (const Goal& goal : kGoals) {
            // Empty when no kept run belongs to the goal or none has its counter; the row is still
            // printed, with "-" as its verdict.
            const std::optional<double> figure = worstFigure(goal);
            const std::string bound =
                fmt::format("{} {}", goal.bound == Bound::AtMost ? "<=" : ">=", withUnit(goal.goal, goal.unit));
            const std::string measured = figure ? withUnit(*figure, goal.unit) : "not run";
            const char* verdict = !figure ? "-" : meets(goal, *figure) ? "yes" : "NO";
            fmt::print(out, "{:<50} {:>12} {:>12}  {}\n", goal.what, measured, bound, verdict);
        }
    }

private:
    // Looks through the kept runs of the goal's benchmark, whatever their arguments, so that one
    // good variant cannot hide a bad one.
    std::optional<double> worstFigure(const Goal& goal) const {
        std::optional<double> worst;
        for (const Run& run : runs_) {
            const std::optional<double> figure = isOf(run, goal.benchmark) ? figureOf(run, goal) : std::nullopt;
            // The worst so far serves as a goal for the next figure, which replaces it by missing
            // it. For AtMost, 40 then 900 gives 900, and a following 500 changes nothing; for
            // AtLeast, 61 then 58 gives 58.
            if (figure && (!worst || !meets({.goal = *worst, .bound = goal.bound}, *figure))) worst = figure;
        }
        return worst;
    }

    /// Owned by the library.
    BenchmarkReporter& display_ = *benchmark::CreateDefaultDisplayReporter();
    std::vector<Run> runs_;
    // Kept apart from runs_, which is also empty when every run failed; the table is printed then
    // all the same.
    bool hasRun_ = false;
};

}  // namespace
}  // namespace velor

int main(int count, char** arguments) {
    // Takes the library's own options out of the arguments, so those left over are unknown and end
    // the program with 1.
    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 1;
    // Made after Initialize, because its display is chosen by the format option that was read
    // there.
    velor::GoalTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    table.print(stdout);
    benchmark::Shutdown();
    // A missed goal does not change the exit code; it shows only in the table.
    return 0;
}
