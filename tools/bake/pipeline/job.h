#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/pipeline/diagnostics.h"
#include "bake/pipeline/table.h"

namespace velor {

/// Reads the content folder, and collects what is wrong with it. Paths are relative to that folder.
class ContentReader {
public:
    explicit ContentReader(std::filesystem::path root) : root_(std::move(root)) {}
    virtual ~ContentReader() = default;

    /// A file that is missing is reported, and reads as empty.
    std::string read(const std::string& path);
    Table table(const std::string& path);
    bool exists(const std::string& path) const;
    /// Every file below the folder whose name ends so, sorted.
    std::vector<std::string> list(const std::string& folder, std::string_view ending = "") const;

    void error(ContentPlace place, std::string reason) { diagnostics_.error(std::move(place), std::move(reason)); }
    Diagnostics& diagnostics() { return diagnostics_; }

private:
    virtual bool mayRead(const std::string&) const { return true; }

    std::filesystem::path root_;
    Diagnostics diagnostics_;
};

/// File names, from the assets' root, with their bytes.
using BakedFiles = std::map<std::string, std::string>;

/// What a running job reads and writes through. It may read only what it declared, so a stale asset cannot go unseen.
class JobContext final : public ContentReader {
public:
    JobContext(std::filesystem::path root, std::vector<std::string> inputs, bool previewing = false)
        : ContentReader(std::move(root)), inputs_(std::move(inputs)), previewing_(previewing) {}

    void write(std::string path, std::string bytes) { files_[std::move(path)] = std::move(bytes); }

    /// Whether pictures for people to look at are wanted (`bake --contact`). They are no part of the assets.
    bool previewing() const { return previewing_; }
    void preview(std::string name, std::string bytes) { previews_[std::move(name)] = std::move(bytes); }

    const BakedFiles& files() const { return files_; }
    const BakedFiles& previews() const { return previews_; }

private:
    bool mayRead(const std::string& path) const override;

    std::vector<std::string> inputs_;
    bool previewing_;
    BakedFiles files_;
    BakedFiles previews_;
};

/// The unit of work: jobs run side by side, and one is skipped while its inputs, its recipe and its stage's code stand.
struct Job {
    std::string name;                 ///< Unique within its stage.
    std::vector<std::string> inputs;  ///< The content files and folders that it reads.
    std::string recipe;               ///< Whatever else the result depends on: say, cells read while planning.
    std::function<void(JobContext&)> run;
};

/// One kind of asset. Planning happens on every bake, so it should do little more than list files and read tables.
struct BakeStage {
    std::string name;
    std::vector<std::string> code;  ///< The source files and folders, from the project's root, that shape its output.
    std::vector<Job> (*plan)(ContentReader& content);
};

}  // namespace velor
