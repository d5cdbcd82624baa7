// Bakes content/ into the files that the game loads.

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include <fmt/format.h>

#include "bake/audit/audit.h"
#include "bake/pipeline/runner.h"
#include "bake/stages.h"

namespace velor {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage = R"(usage: bake [--project DIR] [--assets DIR] [--contact DIR] [JOB...]
  --project DIR  whose content/ is baked, with the code of the stages; this checkout by default
  --assets DIR   where the assets go; the build folder's own by default
  --contact DIR  runs the jobs afresh and writes contact sheets of what they draw there
  JOB            only the jobs whose "stage/job" name begins so
VELOR_BAKE_CACHE names the folder where finished jobs are kept for all checkouts; empty for none.
)";

// The first variable that applies wins. VELOR_BAKE_CACHE counts even when it is set but empty, and
// then gives the empty path that means no cache, whereas an empty XDG_CACHE_HOME is passed over.
// Without any of the three, there is no cache either.
fs::path cacheFolder() {
    if (const char* folder = std::getenv("VELOR_BAKE_CACHE")) return folder;
    if (const char* caches = std::getenv("XDG_CACHE_HOME"); caches && *caches) return fs::path(caches) / "velor-bake";
    if (const char* home = std::getenv("HOME")) return fs::path(home) / ".cache/velor-bake";
    return {};
}

std::optional<BakeOptions> readOptions(std::span<char*> arguments) {
    BakeOptions options{.project = VELOR_PROJECT_FOLDER,
                        .assets = VELOR_ASSETS_FOLDER,
                        .cache = cacheFolder(),
                        .threads = std::thread::hardware_concurrency()};
    std::error_code error;
    // The program's own file, by the path it was called with. If its time cannot be read there,
    // builtAt keeps its default and the bake goes on.
    if (const auto linked = fs::last_write_time(arguments[0], error); !error) options.builtAt = linked;

    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // An option that comes last has no value, so it falls through to the dash test below and
        // ends in the usage text, as an unknown option does.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--project" && hasValue) {
            options.project = arguments[++i];
        } else if (argument == "--assets" && hasValue) {
            options.assets = arguments[++i];
        } else if (argument == "--contact" && hasValue) {
            options.contact = arguments[++i];
        } else if (argument.starts_with('-')) {
            return std::nullopt;
        } else {
            // Each plain word adds to the filter; with none, all jobs are meant.
            options.only.emplace_back(argument);
        }
    }
    // A path such as "out/" has no file name, and its parent path is "out", the same folder
    // without the slash.
    if (!options.assets.has_filename()) options.assets = options.assets.parent_path();
    return options;
}

int bake(const BakeOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    BakeReport report = runBake(allStages(), options);
    std::optional<AssetSurvey> survey;
    // The audit judges the assets folder as a whole, so it waits for a bake of all jobs that made
    // no mistakes.
    if (report.mistakes.empty() && options.only.empty()) {
        ContentReader content(options.project / kContentFolder);
        survey = surveyAssets(options.assets, content.diagnostics());
        auditAssets(*survey, content);
        // Nothing is lost by assigning, as the list was empty up to here. Mistakes of the audit
        // make the bake fail like those of jobs.
        report.mistakes = content.diagnostics().messages();
    }
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;

    for (const std::string& mistake : report.mistakes) fmt::print(stderr, "{}\n", mistake);
    fmt::print("bake: {} jobs run, {} from the cache, {} up to date, {} mistakes, {:.1f} s\n", report.baked,
               report.fromCache, report.upToDate, report.mistakes.size(), taken.count());
    // The sizes appear even if the audit found mistakes, but not if it was skipped.
    if (survey) {
        const auto megabytes = [](size_t bytes) { return static_cast<double>(bytes) / kMegabyte; };
        fmt::print("assets: {:.2f} MB on disk of {:.0f}, {:.2f} MB of textures of {:.0f}\n",
                   megabytes(survey->fileBytes), megabytes(kFileBudget), megabytes(survey->textureBytes),
                   megabytes(kTextureBudget));
    }
    return report.mistakes.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace velor

int main(int count, char** arguments) {
    const auto options = velor::readOptions({arguments, static_cast<size_t>(count)});
    if (options) return velor::bake(*options);
    fmt::print(stderr, "{}", velor::kUsage);
    return EXIT_FAILURE;
}
