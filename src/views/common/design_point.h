#pragma once

#include "core/gameplay_delegate.h"
#include "engine/nodes/node.h"

namespace velor {

/// Where on the screen the middle of a node lies, as the design point beside which its card is to open.
inline Vec2 designPointOf(const GameplayDelegate& game, const Node& node) {
    return game.getPointScale(node.toWindow(node.size() / 2.0f));
}

}  // namespace velor
