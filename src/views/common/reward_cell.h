#pragma once

#include "core/widgets/control_object.h"

namespace velor {

struct ItemObjectOpen;

/// One small square that shows a prize, however large its picture is. In a menu it is a button; anywhere else it only
/// shows.
class RewardCell : public ControlObject {
public:
    explicit RewardCell(Callback pressed = {});

    /// Shrinks a picture that is larger than the square; any other takes the scale of the one before it.
    void showPicture(std::string_view frameName);
    /// Null empties the square.
    void showItem(const ItemObjectOpen* definition);
    /// Leaves the square bare, with not even the picture of an empty place.
    void showNothing();
    /// Writes the odds of winning it under the square.
    void addChance(int percent);
};

}  // namespace velor
