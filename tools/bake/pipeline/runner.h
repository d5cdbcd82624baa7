#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "bake/pipeline/job.h"

namespace velor {

inline constexpr std::string_view kContentFolder = "content";

struct BakeOptions {
    std::filesystem::path project;  ///< Holds content/ and the stages' code.
    std::filesystem::path assets;
    std::filesystem::path cache;    ///< Empty for none.
    std::filesystem::path contact;  ///< Where previews go; empty for none. Asking for them runs the jobs afresh.
    std::vector<std::string> only;  ///< Beginnings of "stage/job" names; empty for all.
    /// When this program was linked. Code that is newer is not the code that runs, so its results are not remembered.
    std::filesystem::file_time_type builtAt = std::filesystem::file_time_type::max();
    unsigned threads = 1;
};

struct BakeReport {
    int baked = 0;
    int fromCache = 0;
    int upToDate = 0;
    std::vector<std::string> mistakes;
};

/// Brings the assets up to date with the content. Files that no job makes any longer are removed.
BakeReport runBake(std::span<const BakeStage> stages, const BakeOptions& options);

}  // namespace velor
