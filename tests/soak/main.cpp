/*
 * Reads a mode and its numbers from the command line, runs the matching soak and turns its result
 * into an exit code. The runs return outcomes, report prints the failed ones, and the helpers pass
 * on a plain yes or no. Hunts and field days gather their figures through callbacks and judge them
 * after a successful run, when the series is complete.
 */
#include <iostream>
#include <numeric>
#include <span>
#include <vector>

#include "soak/coverage.h"
#include "soak/field_hunt.h"
#include "soak/long_hunt.h"
#include "soak/monkey.h"

namespace velor {
namespace {

constexpr int kInputsPerSeed = 1000;
constexpr int kHours = 24;
constexpr double kMostMemoryGrowth = 0.05;
/// Wide, because the fights differ from hour to hour and the processor is shared.
constexpr double kMostStepGrowth = 0.5;

bool report(const Outcome& outcome) {
    if (!outcome) std::cout << "FAILED: " << outcome.reason() << std::endl;
    return static_cast<bool>(outcome);
}

// A seed that fails does not stop the ones after it. One coverage gathers what every seed reaches
// and is printed once at the end: first seed 5 with 3 seeds runs 5, 6 and 7.
bool monkeys(int firstSeed, int seeds, std::ostream* diary) {
    Coverage coverage;
    bool sound = true;
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        // Beforehand, so that a crash leaves it as the last line.
        std::cout << "seed " << seed << std::endl;
        sound &= report(runMonkey({static_cast<std::uint64_t>(seed), kInputsPerSeed, diary}, coverage));
    }
    coverage.print(std::cout);
    return sound;
}

// Needs at least one lap, as the sum is divided by their number.
double meanStep(std::span<const Lap> laps) {
    const auto add = [](double sum, const Lap& lap) { return sum + lap.microsecondsPerStep; };
    return std::accumulate(laps.begin(), laps.end(), 0.0, add) / static_cast<double>(laps.size());
}

// Needs six laps or more, because the first and last quarter of the day are cut from the span.
// Memory compares the last lap with the first; step time compares the means of the quarters, which
// evens out single hours.
Outcome staysFlat(std::span<const Lap> laps) {
    constexpr std::size_t kLapsCompared = kHours / 4;
    const double memory = static_cast<double>(laps.back().heapBytes) / static_cast<double>(laps.front().heapBytes) - 1;
    const double step = meanStep(laps.last(kLapsCompared)) / meanStep(laps.first(kLapsCompared)) - 1;
    std::cout << formatText("heap since the first hour: %+.1f %%; step time, last quarter to first: %+.0f %%\n",
                            100 * memory, 100 * step);
    // From 100 MB, 104 MB passes at 0.04 and 106 MB fails. For the steps, a mean that goes from 10
    // to 15 microseconds is exactly 0.5 and fails.
    if (memory >= kMostMemoryGrowth) return Outcome::failed("the heap grows");
    return step < kMostStepGrowth ? Outcome::done() : Outcome::failed("the steps slow down");
}

bool hunt(int seed, bool shops) {
    std::vector<Lap> laps;
    laps.reserve(kHours);
    std::cout << "until  kills  away  heap KB  nodes  us/step\n";
    const HuntPlan plan{.seed = static_cast<std::uint64_t>(seed), .laps = kHours, .shops = shops};
    const Outcome hunted = runLongHunt(plan, [&](const Lap& lap) {
        laps.push_back(lap);
        std::cout << formatText("%02d:%02d %6d %5d %8d %6d %8.1f%s", lap.end.hour, lap.end.minute, lap.kills,
                                lap.minutesAway, lap.heapBytes / 1024, lap.nodes, lap.microsecondsPerStep,
                                lap.metWorldBoss ? "  world boss" : "")
                  << std::endl;
    });
    // The order matters: a hunt that broke off may have too few laps for staysFlat, which is then
    // not called.
    return report(hunted) && report(staysFlat(laps));
}

/// Every class from level 1 on the first field, one row of kills by the hour each.
bool fieldDay() {
    bool sound = true;
    for (const HeroClass heroClass : kHeroClasses) {
        std::vector<FieldHour> hours;
        std::cout << "class " << static_cast<int>(heroClass) << ":" << std::flush;
        const Outcome hunted = runFieldHunt(heroClass, kHours, [&hours](const FieldHour& hour) {
            hours.push_back(hour);
            std::cout << formatText(" %d", hour.kills) << std::flush;
        });
        std::cout << formatText("  (level %d)", hours.empty() ? 0 : hours.back().level) << std::endl;
        // The pace is judged after a complete run, but a class that fails does not keep the next
        // from playing.
        sound &= report(hunted) && report(keepsItsPace(hours));
    }
    return sound;
}

int soak(const std::vector<std::string>& words) {
    // Gives no value for a word that is missing, so the modes can ask for any position.
    const auto number = [&](std::size_t index) { return index < words.size() ? parseInt(words[index]) : std::nullopt; };
    // The mode counts just when a number follows it. That is why the lines below may read
    // number(1) without a test; otherwise the mode is empty and matches none of them.
    const std::string mode = number(1) ? words[0] : "";
    // The negation turns success into exit code 0 and failure into 1; wrong usage gives 2.
    if (mode == "monkey" && number(2)) return !monkeys(*number(1), *number(2), nullptr);
    if (mode == "replay") return !monkeys(*number(1), 1, &std::cout);
    // The hunt with shopping trips starts just when the one without them has passed.
    if (mode == "hunt") return !(hunt(*number(1), false) && hunt(*number(1), true));
    if (words.size() == 1 && words[0] == "field") return !fieldDay();
    std::cerr
        << "usage: soak monkey FIRST_SEED SEEDS   a thousand random inputs for each seed\n"
           "       soak replay SEED               one of them, move by move, with a picture of its failure\n"
           "       soak hunt SEED                 24 game hours on auto-play, without and with shopping trips\n"
           "       soak field                     24 game hours from level 1 on the first field, for each class\n";
    return 2;
}

}  // namespace
}  // namespace velor

int main(int count, char** words) {
    // Skips the program's own name.
    return velor::soak({words + 1, words + count});
}
