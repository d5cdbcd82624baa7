#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "bake/pipeline/job.h"

namespace velor {

inline constexpr std::size_t kMegabyte = 1 << 20;
/// What the baked assets may take on the device's disk, and in memory with every image loaded.
inline constexpr std::size_t kFileBudget = 30 * kMegabyte;
inline constexpr std::size_t kTextureBudget = 66 * kMegabyte;

/// What a baked folder holds, read back with the game's own decoders.
struct AssetSurvey {
    std::map<std::string, std::string> sheetOfFrame;
    std::set<char32_t> letters;  ///< Those of the font that shows the tables' texts.
    size_t fileBytes = 0;
    size_t textureBytes = 0;  ///< With every image in memory at once.
};

/// Reports a sheet that cannot be read or lacks the image of a page, and a frame name that two sheets use.
AssetSurvey surveyAssets(const std::filesystem::path& assets, Diagnostics& diagnostics);

/// The checks that no single job can make: every row of the tables has its pictures and its letters, and the assets
/// keep to their budgets.
void auditAssets(const AssetSurvey& survey, ContentReader& content);

}  // namespace velor
