#pragma once

#include <string_view>

#include "engine/nodes/node.h"

namespace velor {

/// The toast of an achievement, laid out from the screen's lower left corner. It removes itself.
class DialogSuccess : public Node {
public:
    explicit DialogSuccess(std::string_view achievementName);
};

}  // namespace velor
