#pragma once

namespace velor {

/// A timed support effect ("hỗ trợ") on the hero. The HUD shows one icon with a countdown for each.
struct HotroObject {
    int skillId = 0;      ///< The skill (below 500) or the consumable item that granted it.
    int value = 0;        ///< Its strength.
    int secondsLeft = 0;  ///< Seconds in PlayerClass::skillHotros, half-seconds in itemHotros.

    bool operator==(const HotroObject&) const = default;
};

}  // namespace velor
