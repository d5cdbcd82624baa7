#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "bake/pipeline/job.h"

namespace velor {

/// Finished jobs by their keys, shared by every checkout on the machine. It is only a shortcut: it never reports a
/// failure, and a damaged entry counts as absent.
class JobCache {
public:
    /// An empty path turns the cache off.
    explicit JobCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<BakedFiles> find(const std::string& key) const;
    void store(const std::string& key, const BakedFiles& files) const;
    /// Removes the entries that no bake has used for two weeks.
    void dropUnused() const;

private:
    std::filesystem::path folder_;
};

}  // namespace velor
