#pragma once

#include <array>
#include <string>

#include <glm/vec2.hpp>

#include "bake/draw/formula.h"
#include "bake/draw/picture.h"
#include "bake/pipeline/diagnostics.h"

namespace velor {

/// One picture as plain SVG, ready to be rendered. Lengths are in points, with y pointing down.
struct Drawing {
    std::string name;
    glm::vec2 size{1, 1};
    glm::vec2 origin{0, 0};          ///< Where the markup's (0, 0) lies, from the top left corner.
    float density = 2;               ///< Pixels to the point.
    std::array<float, 4> borders{};  ///< Left, top, right, bottom: the rim that stretching leaves alone.
    glm::vec2 shown{0, 0};           ///< The size that the game stretches it to, when that is not `size`.
    std::string markup;              ///< What goes inside the svg element.
    ArtVariables attributes;         ///< All that the frame element says, for stages that add words of their own.
    ContentPlace place;
};

/// Markup that is no SVG is reported, and gives a blank picture.
Picture render(const Drawing& drawing, Diagnostics& diagnostics);

}  // namespace velor
