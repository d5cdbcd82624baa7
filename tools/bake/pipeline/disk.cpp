/*
 * Loads, stores and lists files, and reports failure through the result. The filesystem calls take
 * an error code where they can, so a missing file or folder does not throw.
 */
#include "bake/pipeline/disk.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <unistd.h>

namespace velor {

namespace fs = std::filesystem;

std::optional<std::string> loadFromDisk(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

bool storeOnDisk(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // The draft lies beside its target, so the rename stays within one filesystem and swaps the
    // file in one step. The thread's id keeps two writers of the same file from sharing a draft.
    const fs::path draft = fmt::format("{}.{}.draft", file.string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk shows up in the stream's state before the
    // rename.
    stream.close();
    if (stream) fs::rename(draft, file, error);
    if (stream && !error) return true;
    fs::remove(draft, error);
    return false;
}

std::vector<std::string> filesBelow(const fs::path& root, std::string_view path) {
    std::error_code error;
    if (fs::is_regular_file(root / path, error)) return {std::string(path)};

    std::vector<std::string> files;
    // A missing folder gives an iterator at its end, and so an empty list.
    for (const auto& entry : fs::recursive_directory_iterator(root / path, error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path().lexically_relative(root).generic_string());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace velor
