/*
 * Studies the hero classes side by side, each in a child process, and prints one report on them
 * all. The options arrive as pairs of name and number. studyAll forks the children, lets each
 * write its findings as raw records to a temporary file, and reads the files back once all have
 * ended. If any child fails, no report is written.
 */
#include <cstdio>
#include <iostream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "app/game_control.h"
#include "balance/climb.h"
#include "balance/report.h"
#include "balance/trials.h"
#include "drive/driver.h"
#include "drive/setup.h"

namespace velor {
namespace {

constexpr int kExitUsage = 2;

struct Options {
    ClimbPlan plan;
    // May be 0 where the system cannot tell; studyAll counts anything below 1 as 1.
    int jobs = static_cast<int>(std::thread::hardware_concurrency());
    bool skills = true;
    bool instances = true;
    std::optional<int> onlyClass;  ///< An index into the classes, to study that one alone.
};

// False for a missing or negative number, an unknown name, or a class index past the end, which
// falls through to the last branch. A top level out of range is clamped instead: 1 becomes 2.
bool readOption(std::string_view name, std::optional<int> value, Options& options) {
    if (!value || *value < 0) return false;
    if (name == "--seed")
        options.plan.seed = static_cast<std::uint64_t>(*value);
    else if (name == "--top")
        options.plan.topLevel = std::clamp(*value, 2, kMaxHeroLevel);
    else if (name == "--whole")
        options.plan.wholeLevels = *value;
    else if (name == "--seconds")
        options.plan.secondsPerLevel = *value;
    else if (name == "--jobs")
        options.jobs = *value;
    else if (name == "--skills")
        options.skills = *value != 0;
    else if (name == "--instances")
        options.instances = *value != 0;
    else if (name == "--class" && *value < std::ssize(kHeroClasses))
        options.onlyClass = *value;
    else
        return false;
    return true;
}

Findings study(HeroClass heroClass, const Options& options) {
    Findings findings;
    // The climb must come first, since both trials replay the kits it returns. All three add to
    // the same findings.
    const Kits kits = climb(heroClass, options.plan, findings);
    if (options.skills) trySkills(kits, findings);
    if (options.instances) tryInstances(kits, findings);
    return findings;
}

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// The game's log belongs to the process, so each class gets a process, which leaves its findings in the file.
bool startStudy(HeroClass heroClass, const Options& options, std::FILE* file) {
    // The parent leaves here, with false if the fork failed. Only the child, which sees 0, goes
    // on, and it ends in std::exit without returning to the caller's loop.
    if (const pid_t child = fork(); child != 0) return child > 0;
    const Findings findings = study(heroClass, options);
    // Records travel as raw bytes, so Finding has to stay trivially copyable, without pointers or
    // strings.
    const bool written = std::fwrite(findings.data(), sizeof(Finding), findings.size(), file) == findings.size();
    std::exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
}

std::optional<Findings> studyAll(const Options& options) {
    std::vector<File> files;
    int running = 0;
    bool sound = true;
    const auto awaitOne = [&] {
        int status = 0;
        // The wait stands first in the chain so that a child is reaped even when an earlier one
        // has failed. A status of 0 means a normal exit with success.
        sound = wait(&status) > 0 && status == 0 && sound;
        --running;
    };
    for (std::size_t index = 0; index < kHeroClasses.size(); ++index) {
        if (options.onlyClass && *options.onlyClass != static_cast<int>(index)) continue;
        const HeroClass heroClass = kHeroClasses[index];
        // With two jobs, the third class starts only after one of the first two has ended.
        if (running >= std::max(options.jobs, 1)) awaitOne();
        std::FILE* file = files.emplace_back(std::tmpfile(), std::fclose).get();
        sound = sound && file && startStudy(heroClass, options, file);
        // No child was started for this file, so it is not counted; those still running are
        // awaited below before the failure is returned.
        if (!sound) break;
        ++running;
    }
    while (running > 0) awaitOne();
    if (!sound) return std::nullopt;

    Findings findings;
    // Files are read in the order of the classes, not in the order in which the children finished,
    // so the findings come out in the same order whatever the number of jobs.
    for (const File& file : files) {
        // The child wrote through the same open file, so the shared position stands at the end of
        // its records.
        std::rewind(file.get());
        for (Finding finding; std::fread(&finding, sizeof finding, 1, file.get()) == 1;) findings.push_back(finding);
    }
    return findings;
}

int balance(const std::vector<std::string>& words) {
    Options options;
    // Words are taken two at a time; a last name without its value leads to the usage text.
    for (std::size_t next = 0; next < words.size(); next += 2) {
        if (next + 1 < words.size() && readOption(words[next], parseInt(words[next + 1]), options)) continue;
        std::cerr << "usage: balance [--seed N] [--top LEVEL] [--whole LEVEL] [--seconds N] [--jobs N]\n"
                     "               [--skills 0|1] [--instances 0|1] [--class 0-6]\n";
        return kExitUsage;
    }
    const std::optional<Findings> findings = studyAll(options);
    if (!findings) return EXIT_FAILURE;
    // Created only after the studies, so that no child inherits a running game. It supplies the
    // tables from which the report takes its names.
    Driver driver;
    if (!reachTitle(driver)) return EXIT_FAILURE;
    writeReport(std::cout, *findings, driver.control().player());
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace velor

int main(int count, char** words) {
    return velor::balance({words + 1, words + count});
}
