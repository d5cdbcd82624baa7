#pragma once

#include <cstdint>
#include <string_view>

#include "engine/nodes/menu.h"

namespace velor {

/// A button that carries a skill, an item or a slot. It only keeps the values; its owner gives them meaning.
class ControlObject : public MenuItem {
public:
    using MenuItem::MenuItem;

    /// Shows the frame on `iconSprite`. Without one, an icon is first made in the middle of the button, behind its
    /// picture (which is then a rim).
    void setIcon(std::string_view frameName) {
        if (!iconSprite) iconSprite = &add<Sprite>({.at = size() / 2.0f, .z = -1});
        iconSprite->setFrame(frameName);
    }

    int controlIndex = 0;            ///< A position or a count.
    int controlId = 0;               ///< The skill or item.
    std::uint32_t controlValue = 0;  ///< A count, time, price or check value.
    bool isFilled = false;           ///< Ready for use.
    bool isItem = false;
    Sprite* iconSprite = nullptr;  ///< Somewhere below this button.
};

}  // namespace velor
