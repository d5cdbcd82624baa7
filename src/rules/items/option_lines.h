#pragma once

#include <algorithm>

#include "core/records/item_object.h"

namespace velor {

/// The lines of equipment up to this one are its options. The rest are sockets and extras.
constexpr int kOptionLines = 10;

/// How many of them are filled.
inline int countOptions(const ItemObject& item) {
    return static_cast<int>(std::count_if(item.lines.begin(), item.lines.begin() + kOptionLines,
                                          [](const OptionLine& line) { return line.code > 0; }));
}

}  // namespace velor
