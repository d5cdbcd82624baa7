#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bake/pipeline/disk.h"

namespace velor {

/// A project folder of its own for one test.
class ScratchProject {
public:
    ScratchProject() {
        std::string pattern = std::filesystem::temp_directory_path() / "velor-bake-XXXXXX";
        root_ = mkdtemp(pattern.data());
    }
    ScratchProject(const ScratchProject&) = delete;
    ~ScratchProject() { std::filesystem::remove_all(root_); }

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path content() const { return root_ / "content"; }
    void write(const std::string& path, std::string_view bytes) const { storeOnDisk(root_ / path, bytes); }
    std::string read(const std::string& path) const { return loadFromDisk(root_ / path).value_or("(absent)"); }

private:
    std::filesystem::path root_;
};

}  // namespace velor
