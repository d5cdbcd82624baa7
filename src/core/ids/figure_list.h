// The list of every animated figure, which the bake writes from its table of figures and the game loads at launch.
#pragma once

#include <string_view>

namespace velor {

/// One line a figure, its fields apart by tabs: folder, sheet, description, spare sheets, rig, anchor, hero classes,
/// NPC models and monster kinds. The lists are apart by spaces.
constexpr std::string_view kFigureList = "spine/figures.tsv";

}  // namespace velor
