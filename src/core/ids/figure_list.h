// The list of every animated figure, which the bake writes from its table of figures and the game loads at launch.
#pragma once

#include <string_view>

namespace velor {

/// One line a figure: its folder, sheet, description and spare sheets (apart by spaces), each apart by a tab.
constexpr std::string_view kFigureList = "spine/figures.tsv";

}  // namespace velor
