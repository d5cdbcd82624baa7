#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velor {

std::optional<std::string> loadFromDisk(const std::filesystem::path& file);

/// Makes the folders on the way. A reader sees the old bytes or the new ones, never a half-written file.
bool storeOnDisk(const std::filesystem::path& file, std::string_view bytes);

/// The file `root/path` itself, or every file below that folder: named from `root`, sorted.
std::vector<std::string> filesBelow(const std::filesystem::path& root, std::string_view path);

}  // namespace velor
