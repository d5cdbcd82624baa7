/*
 * Keeps the named colours and rewrites colour references in text to plain hex. `resolve` does the
 * main work: it finds each mark, looks up or reads the colour, and lets the shades behind it
 * change the result. `dyed` uses it to read the new colours for a copy of the palette.
 */
#include "bake/draw/palette.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "bake/pipeline/table.h"
#include "bake/pipeline/words.h"

namespace velor {
namespace {

constexpr uint32_t kSunlight = 0xfffbea;
constexpr uint32_t kNight = 0x0a0612;
constexpr size_t kHexLength = 7;
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";

// Reads only the first seven characters and allows more behind them, so that `resolve` can pass
// text that runs on after the colour.
std::optional<uint32_t> readHex(std::string_view text) {
    if (text.size() < kHexLength || text[0] != '#') return std::nullopt;
    uint32_t rgb = 0;
    const char* end = text.data() + kHexLength;
    if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
    return rgb;
}

/// Takes every "+N" and "-N" off the front of `rest`.
uint32_t applyShades(uint32_t rgb, std::string_view& rest) {
    // Shades apply in turn, each to the result of the last. A sign without a readable number stays
    // in `rest` as ordinary text.
    while (rest.starts_with('+') || rest.starts_with('-')) {
        const size_t end = std::min(rest.find_first_not_of("0123456789.", 1), rest.size());
        const auto amount = parseFloat(rest.substr(1, end - 1));
        if (!amount) break;
        rgb = shadeColour(rgb, static_cast<int>(rest[0] == '+' ? *amount : -*amount));
        rest.remove_prefix(end);
    }
    return rgb;
}

}  // namespace

uint32_t shadeColour(uint32_t rgb, int percent) {
    const uint32_t towards = percent > 0 ? kSunlight : kNight;
    const auto share = static_cast<uint32_t>(std::min(std::abs(percent), 100));
    // At least 1, since black would otherwise divide by zero below.
    const uint32_t strongest = std::max({rgb >> 16, rgb >> 8 & 0xff, rgb & 0xff, 1u});
    // Worked through for 0xc89632 at -50: the channels 200, 150 and 50 first fade to 200, 132 and
    // 32, then mix half and half with night to 105, 69 and 25, which is 0x694519.
    uint32_t mixed = 0;
    for (const int shift : {16, 8, 0}) {
        uint32_t channel = rgb >> shift & 0xff;
        // The weaker channels fade first, so gold darkens to amber and not to olive.
        if (percent < 0) channel -= channel * (strongest - channel) / strongest * share / 100;
        mixed |= (channel * (100 - share) + (towards >> shift & 0xff) * share) / 100 << shift;
    }
    return mixed;
}

Palette::Palette(const Table& table) {
    for (const TableRow& row : table) {
        const auto rgb = readHex(row.text("colour"));
        if (!rgb) row.fail("a colour is written #rrggbb");
        if (!colours_.emplace(row.text("name"), rgb.value_or(0)).second) row.fail("this name is taken");
    }
}

std::optional<uint32_t> Palette::find(std::string_view name) const {
    const auto found = colours_.find(name);
    return found == colours_.end() ? std::nullopt : std::optional(found->second);
}

// Changes work in order on the copy, and each sees those before it: "iron=$ice" and then
// "ice=$iron" leave both names with the colour of ice, not swapped.
std::optional<Palette> Palette::dyed(std::span<const std::string> changes) const {
    Palette result = *this;
    for (const std::string& change : changes) {
        const size_t sign = change.find('=');
        const auto old = result.colours_.find(change.substr(0, sign));
        std::string unknown;
        // `unknown` needs no check: a name that is not found keeps its "$", which `readHex`
        // refuses.
        const auto rgb = readHex(resolve(change.substr(sign + 1), unknown));
        if (old == result.colours_.end() || !rgb) return std::nullopt;
        old->second = *rgb;
    }
    return result;
}

std::string Palette::resolve(std::string_view text, std::string& unknown) const {
    std::string resolved;
    while (true) {
        const size_t mark = text.find_first_of("$#");
        resolved += text.substr(0, mark);
        if (mark == std::string_view::npos) return resolved;
        text.remove_prefix(mark);

        const bool named = text[0] == '$';
        // Names end at the first character that is no small letter, so "$ice2" looks up "ice" and
        // leaves the "2" in the text.
        const size_t length = named ? std::min(text.find_first_not_of(kLetters, 1), text.size()) : kHexLength;
        const auto rgb = named ? find(text.substr(1, length - 1)) : readHex(text);
        if (rgb) {
            text.remove_prefix(length);
            resolved += fmt::format("#{:06x}", applyShades(*rgb, text));
        } else {
            if (named) unknown = text.substr(0, length);
            // Only the mark is copied, and the search goes on right behind it. A "#" that starts
            // no colour, as in "url(#glow)", thus passes through unreported.
            resolved += text[0];
            text.remove_prefix(1);
        }
    }
}

}  // namespace velor
