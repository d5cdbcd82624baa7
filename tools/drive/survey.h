#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace velor {

class Node;

/// Something that a player can see.
struct Sight {
    enum class Kind { Label, Sprite, Button, DisabledButton, EditBox };

    Kind kind;
    std::string name;  ///< a label's text, or the frame that is shown
    Rect box;          ///< in window points
    const Node* node;  ///< good until the next step
};

/// What shows of `node`, topmost first: not what is hidden, transparent, outside the window or scrolled out of a list.
std::vector<Sight> survey(const Node& node);

/// The topmost sight that `target` names. "@frame.png" names a picture. Any other text names a label: one that reads
/// just so, or else one that contains it.
std::optional<Sight> findSight(const Node& scene, std::string_view target);

}  // namespace velor
