#pragma once

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "bake/pipeline/disk.h"
#include "bake/pipeline/job.h"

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
    /// Copies files of the game's own content, named from its folder, into this one's.
    void copyContent(std::initializer_list<std::string> files) const {
        ContentReader game(VELOR_CONTENT_FOLDER);
        for (const std::string& file : files) write("content/" + file, game.read(file));
    }

private:
    std::filesystem::path root_;
};

}  // namespace velor
