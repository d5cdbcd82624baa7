#pragma once

#include <string>

#include "engine/nodes/sprite.h"

namespace velor {

/// What stands on a map and is no actor: an obstacle, a portal, an NPC or a map chest.
class MapObject : public Sprite {
public:
    static constexpr Color kPortalColor{255, 255, 0};  ///< Of a portal's name.

    explicit MapObject(int kind) : kind(kind) {}

    int kind;           ///< An obstacle's tile, the map that a portal leads to, or an NPC's id.
    std::string title;  ///< The name of that map or NPC.
    Watch<> questMark;  ///< Over an NPC whom a quest waits for.
    Watch<> miniIcon;
    Watch<> miniLabel;
    Vec2 miniLabelHome{0, 0};  ///< Where its name stands on the minimap while the whole of it is in view.
};

}  // namespace velor
