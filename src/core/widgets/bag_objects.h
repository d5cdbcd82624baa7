// The cells and icons of item grids. views/item_icons.h makes the icons.
#pragma once

#include "engine/nodes/sprite.h"

namespace velor {

/// The side of a grid's cell, in points.
constexpr float kCellSize = 30;

/// A cell of an item grid, or an equipment slot.
class BagBoxObject : public Sprite {
public:
    explicit BagBoxObject(std::string_view frameName = "mvitembag1.png", int kind = 0)
        : Sprite(frameName), cellKind(kind) {}

    int cellKind;  ///< The cell's index or, where slots have types, its type.
};

/// An item's icon on a grid.
class BagItemObject : public Sprite {
public:
    using Sprite::Sprite;

    int idrd = 0;  ///< Of the item shown; the definition's id where a definition is shown.
};

}  // namespace velor
