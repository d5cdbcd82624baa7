// Maps of the game's own world that tests play on.
#pragma once

namespace velor {

/// Where a new hero hunts first, and the field after it.
constexpr int kFirstField = 7;
constexpr int kSecondField = 8;
/// A field of level 90, where the dragon comes at its hours.
constexpr int kDragonField = 19;

}  // namespace velor
