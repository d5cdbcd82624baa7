#pragma once

#include "core/ids/items.h"
#include "core/widgets/style.h"

namespace velor {

/// The colour in which the name of equipment of that level is written.
constexpr Color colorOfItemLevel(int level) {
    switch (level) {
        case item_level::kFine: return {97, 255, 214};
        case item_level::kRare:
        case item_level::kMaster: return color::kGreen;
        case item_level::kSocketed: return color::kMagenta;
        default: return color::kWhite;
    }
}

}  // namespace velor
