#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velor {

/// The side of the square that every glyph of the icon set is drawn in.
inline constexpr float kGlyphSide = 512;

/// The SVG path data of a glyph of the icon set.
std::optional<std::string> findGlyphOutline(std::string_view name);

}  // namespace velor
