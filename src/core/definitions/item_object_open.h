#pragma once

#include <string>

#include "core/check_value.h"

namespace velor {

enum class ItemKind : int;  // core/ids/items.h

/// An item, as the data files define it.
struct ItemObjectOpen {
    int id = 0;
    int icon = 0;
    ItemKind kind{};
    int setId = 0;  ///< 0 outside any set.
    std::string name;
    std::string description;
    int width = 0;  ///< Footprint in cells.
    int height = 0;
    int requiredLevel = 0;  ///< Also the item level that the generator rolls by.
    int reqAttr1 = 0;
    int reqAttr2 = 0;
    int classDigits = 0;  ///< The classes that may wear it, one decimal digit each; 0 for all.
    int marker = 0;       ///< A weapon's group, or a set piece's price in honour.
    CheckValue staticCk = 0;
};

}  // namespace velor
