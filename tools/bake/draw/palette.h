#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velor {

class Table;

/// Towards sunlight for a positive percentage and towards night for a negative one, so that all shading agrees in hue.
uint32_t shadeColour(uint32_t rgb, int percent);

/// The named colours of the game, as 0xRRGGBB.
class Palette {
public:
    explicit Palette(const Table& table);

    std::optional<uint32_t> find(std::string_view name) const;

    /// This palette with other colours under some of its names, each change written "iron=$ice+10". Nothing if one of
    /// them cannot be read.
    std::optional<Palette> dyed(std::span<const std::string> changes) const;

    /// Rewrites each "$name" as "#rrggbb", and applies any "+20" or "-35" that follows a colour as a shade.
    /// The last name that the palette lacks is left in `unknown`.
    std::string resolve(std::string_view text, std::string& unknown) const;

private:
    std::map<std::string, uint32_t, std::less<>> colours_;
};

}  // namespace velor
