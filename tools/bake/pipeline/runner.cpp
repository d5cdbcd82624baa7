/*
 * Turns stages into tasks, runs these on several threads and brings the assets' folder into line
 * with the results. A task's key is a fingerprint of its stage's code, its name, its recipe and
 * its inputs; it is looked for in the task's stamp, then in the cache, and the job runs only if
 * neither has it. After the workers have ended, finish looks for files made twice, removes
 * leftovers and writes the asset list. That order counts: the removal relies on the owners just
 * gathered, and the list is drawn from the stamps that remain.
 */
#include "bake/pipeline/runner.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "bake/pipeline/disk.h"
#include "bake/pipeline/job_cache.h"
#include "bake/pipeline/words.h"
#include "engine/formats/asset_list.h"

namespace velor {
namespace {

namespace fs = std::filesystem;

/// 64-bit FNV-1a over a sequence of texts.
class Fingerprint {
public:
    // The length closes each text, so that the borders count: "ab", "c" mixes a, b, 2, c, 1 but
    // "a", "bc" mixes a, 1, b, c, 2.
    void add(std::string_view text) {
        for (const char byte : text) mix(static_cast<uint8_t>(byte));
        mix(text.size());
    }
    // Paths are mixed in with the contents, so renaming a file changes the result too. A file that
    // cannot be read counts as empty.
    void addFiles(const fs::path& root, const std::string& path) {
        for (const std::string& file : filesBelow(root, path)) {
            add(file);
            add(loadFromDisk(root / file).value_or(""));
        }
    }
    std::string text() const { return fmt::format("{:016x}", state_); }

private:
    // The product wraps at 64 bits, as is usual for unsigned numbers. Any change here alters every
    // key and so makes all stamps and cache entries useless.
    void mix(uint64_t value) { state_ = (state_ ^ value) * 0x100000001b3; }

    uint64_t state_ = 0xcbf29ce484222325;
};

// Failed has no count in the report; it shows there through the mistakes.
enum class Outcome { Failed, Baked, FromCache, UpToDate };

// One job and what is known of it. While the workers run, a task belongs to the one worker that
// drew its index.
struct Task {
    std::string name;  ///< "stage/job"
    Job job;
    Fingerprint code;
    bool remembered = true;
    Outcome outcome = Outcome::Failed;
    // Paths below the assets' folder, taken from the stamp or filled in by install.
    std::vector<std::string> outputs;
};

class Bake {
public:
    // The stamps lie beside the assets, not among them: "out/game" gets "out/game.stamps".
    explicit Bake(const BakeOptions& options)
        : options_(options),
          content_(options.project / kContentFolder),
          stamps_(fs::path(options.assets).concat(".stamps")),
          cache_(options.cache),
          planner_(content_) {}

    // The stage's code is read once, into the pattern, and each of its tasks starts as a copy of
    // that.
    void plan(const BakeStage& stage) {
        Task pattern;
        for (const std::string& path : stage.code) {
            pattern.code.addFiles(options_.project, path);
            // One edited path is enough to clear the flag for all the stage's jobs.
            pattern.remembered &= !editedSinceBuild(path);
        }
        for (Job& job : stage.plan(planner_)) {
            pattern.name = stage.name + '/' + job.name;
            pattern.job = std::move(job);
            if (isWanted(pattern.name)) tasks_.push_back(pattern);
        }
    }

    BakeReport finish() {
        runInParallel();
        checkOwners();
        // With a selection, the stamps of the jobs left out would look like leftovers. After a
        // mistake, a job may have recorded only part of its files, and the rest would be deleted.
        if (options_.only.empty() && planner_.diagnostics().empty()) removeLeftovers();
        writeAssetList();
        cache_.dropUnused();
        const auto count = [&](Outcome outcome) {
            return static_cast<int>(std::ranges::count(tasks_, outcome, &Task::outcome));
        };
        // The messages are read last, so that a failure to write the asset list is among them.
        return {count(Outcome::Baked), count(Outcome::FromCache), count(Outcome::UpToDate),
                planner_.diagnostics().messages()};
    }

private:
    // A file whose time cannot be read gets the earliest time there is and so counts as unedited.
    // With the default builtAt, the latest time, nothing is newer.
    bool editedSinceBuild(const std::string& path) const {
        return std::ranges::any_of(filesBelow(options_.project, path), [&](const std::string& file) {
            std::error_code ignored;
            return file.ends_with(".cpp") && fs::last_write_time(options_.project / file, ignored) > options_.builtAt;
        });
    }

    bool isWanted(const std::string& name) const {
        return options_.only.empty() ||
               std::ranges::any_of(options_.only, [&](const std::string& start) { return name.starts_with(start); });
    }

    // Workers draw indices from one counter, so each task is performed once and needs no lock. The
    // vector of tasks must not change meanwhile. The threads are declared after the counter and so
    // are joined before it goes away.
    void runInParallel() {
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> workers;
        for (unsigned i = 0; i < std::max(options_.threads, 1u); ++i) {
            workers.emplace_back([&] {
                for (size_t index = next++; index < tasks_.size(); index = next++) {
                    tasks_[index].outcome = perform(tasks_[index]);
                }
            });
        }
    }

    // Reads the inputs from disk at each call, which lets perform notice a change by asking twice.
    // The name keeps jobs with equal recipes and inputs apart.
    std::string keyOf(const Task& task) const {
        Fingerprint print = task.code;
        print.add(task.name);
        print.add(task.job.recipe);
        for (const std::string& input : task.job.inputs) print.addFiles(content_, input);
        return print.text();
    }

    Outcome perform(Task& task) {
        const std::string key = keyOf(task);
        // Neither a stamp nor a cache entry holds previews, so only running the job can give them.
        const bool previewing = !options_.contact.empty();
        if (!previewing) {
            if (isUpToDate(task, key)) return Outcome::UpToDate;
            if (const auto files = cache_.find(key)) {
                return install(task, *files, key) ? Outcome::FromCache : Outcome::Failed;
            }
        }
        JobContext context(content_, task.job.inputs, previewing);
        task.job.run(context);
        // Several workers may get here at once, so the planner's diagnostics must bear concurrent
        // calls.
        planner_.diagnostics().takeFrom(context.diagnostics());
        for (const auto& [name, bytes] : context.previews()) store(options_.contact / name, bytes);

        // What a faulty job made is still installed, to be looked at, but under no key: the next bake reports it again.
        const bool sound = context.diagnostics().empty();
        // If an input changed while the job ran, the result may mix old and new content. The
        // second key then differs, and the result is not remembered.
        const bool remember = sound && task.remembered && key == keyOf(task);
        if (remember) cache_.store(key, context.files());
        // A key is sixteen hex digits, so "none" matches no key. install stands before sound in
        // the condition because && would otherwise skip it for a faulty job.
        return install(task, context.files(), remember ? key : "none") && sound ? Outcome::Baked : Outcome::Failed;
    }

    /// A stamp holds the key of the job's last run, then the files that it made, one a line.
    fs::path stampOf(const Task& task) const { return stamps_ / (task.name + ".stamp"); }

    // Trimming removes the stamp's last newline, which would otherwise give an empty file name; a
    // job without files leaves the key alone. Only the files' existence is checked, not their
    // contents.
    bool isUpToDate(Task& task, const std::string& key) const {
        const auto lines = splitFields(trimmed(loadFromDisk(stampOf(task)).value_or("")), '\n');
        if (lines.front() != key) return false;
        task.outputs.assign(lines.begin() + 1, lines.end());
        return std::ranges::all_of(task.outputs, [&](const std::string& file) {
            std::error_code ignored;
            return fs::exists(options_.assets / file, ignored);
        });
    }

    // The old stamp goes first and the new one comes last, so a bake that breaks off in between
    // leaves no stamp vouching for half the files.
    bool install(Task& task, const BakedFiles& files, const std::string& key) {
        std::error_code ignored;
        fs::remove(stampOf(task), ignored);
        task.outputs.clear();
        for (const auto& [name, bytes] : files) {
            if (!store(options_.assets / name, bytes)) return false;
            task.outputs.push_back(name);
        }
        return store(stampOf(task), fmt::format("{}\n{}\n", key, fmt::join(task.outputs, "\n")));
    }

    // Reports the failure itself, so callers with nothing to undo may ignore the result.
    bool store(const fs::path& file, std::string_view bytes) {
        if (storeOnDisk(file, bytes)) return true;
        planner_.error({file.string()}, "cannot be written");
        return false;
    }

    // emplace keeps the first owner. If A and then B made x, x stays with A, and B's turn reports
    // both; a third maker would be reported against A as well.
    void checkOwners() {
        for (const Task& task : tasks_) {
            for (const std::string& file : task.outputs) {
                const auto [owner, isNew] = owners_.emplace(file, &task);
                if (isNew) continue;
                planner_.error({file}, fmt::format("made by both {} and {}", owner->second->name, task.name));
                // Either may have written last, so neither is up to date.
                std::error_code ignored;
                fs::remove(stampOf(task), ignored);
                fs::remove(stampOf(*owner->second), ignored);
            }
        }
    }

    /// Only files that some stamp names are removed: the assets' folder may be one that holds other things too.
    void removeLeftovers() const {
        std::set<fs::path> current;
        for (const Task& task : tasks_) current.insert(stampOf(task));
        std::error_code ignored;
        // Stamps of jobs that are no longer planned. Their files, if no other job makes them, go
        // in the loop below.
        for (const std::string& file : filesBelow(stamps_, "")) {
            if (!current.contains(stamps_ / file)) fs::remove(stamps_ / file, ignored);
        }
        // If a job once made a and b and now makes only a, b is among the earlier outputs but has
        // no owner, so it is removed.
        for (const std::string& file : earlierOutputs_) {
            if (!owners_.contains(file)) fs::remove(options_.assets / file, ignored);
        }
    }

    /// Of every file that a stamp names, as it now stands, so that the game can tell one that changed after the bake.
    void writeAssetList() {
        AssetList list;
        // The stamps are read again because this bake has changed them. Those of jobs outside a
        // selection are still there, so the list covers their files too.
        for (const std::string& file : readEarlierOutputs()) {
            if (const auto bytes = loadFromDisk(options_.assets / file)) list[file] = recordOf(*bytes);
        }
        store(options_.assets / kAssetListName, encodeAssetList(list));
    }

    // The first line of a stamp is its key and is skipped. A file named by two stamps comes out
    // twice.
    std::vector<std::string> readEarlierOutputs() const {
        std::vector<std::string> outputs;
        for (const std::string& stamp : filesBelow(stamps_, "")) {
            const auto lines = splitFields(trimmed(loadFromDisk(stamps_ / stamp).value_or("")), '\n');
            outputs.insert(outputs.end(), lines.begin() + 1, lines.end());
        }
        return outputs;
    }

    // Only a reference, so the options must outlive the bake.
    const BakeOptions& options_;
    fs::path content_;
    fs::path stamps_;
    // Read during construction, before any job replaces a stamp. It must stay declared after
    // stamps_, which it needs.
    std::vector<std::string> earlierOutputs_ = readEarlierOutputs();
    JobCache cache_;
    ContentReader planner_;  ///< Also gathers the jobs' mistakes.
    std::vector<Task> tasks_;
    // The pointers lead into tasks_, which must not grow once this is filled.
    std::map<std::string, const Task*> owners_;
};

}  // namespace

// All stages are planned before any job runs, since leftovers and double owners show only against
// the whole set of tasks.
BakeReport runBake(std::span<const BakeStage> stages, const BakeOptions& options) {
    Bake bake(options);
    for (const BakeStage& stage : stages) bake.plan(stage);
    return bake.finish();
}

}  // namespace velor
