#pragma once

#include <optional>
#include <span>

#include "core/ids/actions.h"
#include "scene/input/input_locks.h"

namespace velor {

/// How a window comes onto the world screen. Where it stands is its own business.
struct WindowRule {
    enum Trait : unsigned {
        Stacked = 1 << 0,    ///< Goes on the stack, where it shields the map from touches.
        Scaled = 1 << 1,     ///< Takes the player's `uiScale`.
        Kept = 1 << 2,       ///< Opening it again does nothing; any other window is replaced.
        Clicks = 1 << 3,     ///< Opens with the click sound.
        MutesChat = 1 << 4,  ///< Covers the chat panel, which must not scroll under it.
    };

    WindowTag tag;
    int z;
    std::optional<CloseMode> closes;  ///< The windows that make room for it.
    std::optional<InputGroup> locks;
    unsigned traits;

    bool has(Trait trait) const { return (traits & trait) != 0; }
};

/// The z-order of the ordinary windows, and of the one among them that was brought to the front.
inline constexpr int kWindowZ = 500;
inline constexpr int kFrontWindowZ = 505;

std::span<const WindowRule> windowRules();
WindowRule ruleOf(WindowTag tag);

/// The bag and the skill tree share the screen with a window on the left.
constexpr bool standsOnTheRight(WindowTag tag) {
    return tag == WindowTag::Bag || tag == WindowTag::SkillTree;
}

}  // namespace velor
