#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/draw/art_reader.h"
#include "engine/formats/rig_data.h"

namespace velor {

/// A figure's own parts on the bones of a shared rig.
struct Figure {
    RigData rig;
    /// Each is drawn where it lies in the figure: about the feet, with every joint straight.
    std::vector<Drawing> parts;
    float size = 1;  ///< How much it has been enlarged from its art.
    Rect portrait;   ///< What a portrait shows of the first pose, with y pointing down.
};

/// Reads an art file made with the macros of art/figures/kit.svg. `name` becomes the rig's, and begins its frames'.
Figure readFigure(ContentReader& content, ArtReader& art, const std::string& file, const std::string& name);

/// The figure as SVG markup about its feet, a share of the way through one of its movements.
std::string posedMarkup(const Figure& figure, const MovementData& movement, float share);

}  // namespace velor
