// What a card says, before anything is drawn: rows of equal height, from the top.
#pragma once

#include <string>
#include <vector>

#include "core/widgets/style.h"

namespace velor {

/// A picture in a row. One that is higher than a row needs empty rows around it.
struct CardIcon {
    std::string frame;
    Vec2 at;                   ///< From the middle of the row's lower edge.
    std::string caption = "";  ///< Written below it.
    Color captionColor = color::kWhite;
};

/// A centred line, some icons, or nothing.
struct CardRow {
    std::string text = "";
    Color color = color::kWhite;
    // What follows the text, and is centred with it: more words in their own colour, or a picture.
    std::string tail = "";
    Color tailColor = color::kWhite;
    std::string tailFrame = "";
    std::vector<CardIcon> icons = {};
};

struct Card {
    std::vector<CardRow> rows;
    bool golden = false;  ///< Of a set piece, whose name lies on a golden band.
};

/// The colours of cards, beyond those of `color`.
namespace ink {
constexpr Color kActive{128, 178, 255};  ///< A line that is in force.
constexpr Color kLocked{152, 165, 184};  ///< A line that is still to be unlocked.
constexpr Color kInactive{124, 124, 124};
constexpr Color kHeading = color::kMagenta;
constexpr Color kNote{49, 150, 245};
constexpr Color kLilac{233, 187, 254};
constexpr Color kSoul{238, 185, 0};
constexpr Color kPale{211, 249, 255};

constexpr Color ofRequirement(bool met) {
    return met ? color::kWhite : color::kRed;
}
}  // namespace ink

}  // namespace velor
