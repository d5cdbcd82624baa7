// The list of the sheets that the game loads at launch, which the bake writes from the tables and the art of the stages
// that draw them.
#pragma once

#include <string_view>

namespace velor {

/// One line a sheet: the portion of the loading that it belongs to, then its file, apart by tabs. The last sheet of an
/// armature has a third field, the armature's description. A file that ends in `kSkeletonSheet` is a skeleton's, whose
/// description has the same name with ".json".
constexpr std::string_view kSheetList = "sheets.tsv";
constexpr std::string_view kSkeletonSheet = ".atlas";

/// The portions of the sheet list: what the loading screen shows, and the rest by the stage of the bake that draws it.
namespace sheet_portion {
/// What the loading screen itself shows, sheets and armatures.
constexpr std::string_view kFirst = "first";
constexpr std::string_view kInterface = "interface";
constexpr std::string_view kIcons = "icons";
constexpr std::string_view kEffects = "effects";
constexpr std::string_view kFigures = "figures";
constexpr std::string_view kMaps = "maps";
/// The interface's armatures that the loading screen does not show.
constexpr std::string_view kScenes = "scenes";
}  // namespace sheet_portion

}  // namespace velor
