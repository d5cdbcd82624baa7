#pragma once

#include <string>
#include <vector>

#include "bake/draw/art_reader.h"

namespace velor {

/// The pictures of one row of an effect table, in the order they play. See content/effects/README.md.
std::vector<Drawing> drawEffect(const TableRow& row, ArtReader& art);

}  // namespace velor
