// What the bake program takes to make the assets, and what they take on the device. It runs in a process of its own,
// so that its libraries weigh on no other benchmark's memory.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <benchmark/benchmark.h>

#include "drive/temporary_folder.h"
#include "engine/files.h"
#include "tools/programs.h"

namespace velor {
namespace {

namespace fs = std::filesystem;

constexpr const char* kContentFolder = "content";
/// A designer's edit of one table: one item's name.
constexpr const char* kEditedTable = "content/tables/items.tsv";
constexpr std::string_view kEditedText = "Wayfarer's Jerkin";

/// The project with a copy of its content, which can be edited; the code that the jobs are keyed on is the real one.
class ProjectCopy {
public:
    ProjectCopy() {
        for (const fs::directory_entry& entry : fs::directory_iterator(VELOR_PROJECT_FOLDER)) {
            const fs::path name = entry.path().filename();
            if (name == kContentFolder) {
                fs::copy(entry.path(), root() / name, fs::copy_options::recursive);
            } else {
                fs::create_directory_symlink(entry.path(), root() / name);
            }
        }
    }

    const std::string& root() const { return folder_.path(); }

    /// False when the text is not found.
    bool edit(const std::string& file, std::string_view text) const {
        const fs::path path = fs::path(root()) / file;
        std::stringstream read;
        read << std::ifstream(path).rdbuf();
        std::string lines = read.str();
        const std::size_t at = lines.find(text);
        if (at == std::string::npos) return false;
        lines.insert(at + text.size(), "s");
        std::ofstream(path, std::ios::trunc) << lines;
        return true;
    }

private:
    TemporaryFolder folder_;
};

std::string bakeProgram() {
    return quoted(programFolder() + "bake");
}

/// Seconds taken; nothing when the bake fails.
std::optional<double> secondsToBake(const std::string& command) {
    const auto start = std::chrono::steady_clock::now();
    if (!outputOf(command)) return std::nullopt;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// From nothing, with no cache, and then again after one table changed. It uses every core, as the bake does.
void Bake(benchmark::State& state) {
    for (auto _ : state) {
        const ProjectCopy project;
        const TemporaryFolder assets;
        const TemporaryFolder cache;
        const std::string command = "VELOR_BAKE_CACHE=" + quoted(cache.path()) + " " + bakeProgram() + " --project " +
                                    quoted(project.root()) + " --assets " + quoted(assets.path());
        const std::optional<double> fromNothing = secondsToBake(command);
        if (!fromNothing) return state.SkipWithError("the bake failed");
        if (!project.edit(kEditedTable, kEditedText)) return state.SkipWithError("the edited text is gone");
        const std::optional<double> afterOneTable = secondsToBake(command);
        if (!afterOneTable) return state.SkipWithError("the bake failed after the edit");
        state.SetIterationTime(*fromNothing);
        state.counters["from_nothing_s"] = *fromNothing;
        state.counters["after_one_table_s"] = *afterOneTable;
    }
}
BENCHMARK(Bake)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

/// The game's assets, as the bake's audit measures them.
void AssetSizes(benchmark::State& state) {
    double disk = 0;
    double textures = 0;
    for (auto _ : state) {
        const std::optional<std::string> printed =
            outputOf(bakeProgram() + " --assets " + quoted(defaultAssetFolder()));
        const std::size_t line = printed ? printed->find("assets: ") : std::string::npos;
        if (line == std::string::npos ||
            std::sscanf(printed->c_str() + line, "assets: %lf MB on disk of %*f, %lf MB of textures", &disk,
                        &textures) != 2) {
            return state.SkipWithError("the bake did not survey the assets");
        }
    }
    state.counters["disk_mb"] = disk;
    state.counters["texture_mb"] = textures;
}
BENCHMARK(AssetSizes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velor
