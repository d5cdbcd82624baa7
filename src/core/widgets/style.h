// The fonts and colours of all screens and windows.
#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace velor {

namespace font {
constexpr std::string_view kText = "fnt_char.fnt";
constexpr std::string_view kNumber = "fnt_number.fnt";
/// The scale of ordinary text.
constexpr float kScale = 0.6f;
}  // namespace font

namespace color {
constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kYellow{255, 255, 0};
constexpr Color kCyan{0, 255, 255};
constexpr Color kMagenta{255, 0, 255};
constexpr Color kGold{255, 216, 0};  ///< The caption of a value.
constexpr Color kAmber{255, 180, 0};
constexpr Color kOrange{255, 138, 0};     ///< A heading on a title bar.
constexpr Color kBonusBlue{43, 88, 135};  ///< A level that a bonus has raised.
constexpr Color kGrey{120, 120, 120};

constexpr Color ofRequirement(bool met) {
    return met ? kGreen : kRed;
}

/// Of the name of master tier 1 to 3.
constexpr Color ofMasterTier(int tier) {
    return tier == 1 ? kCyan : tier == 2 ? Color{255, 120, 0} : kYellow;
}
}  // namespace color

}  // namespace velor
