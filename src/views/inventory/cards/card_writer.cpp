/*
 * Turns item names, descriptions and option lines into coloured rows that pile up in one card
 * until it is handed over. The richer calls build their words first and end in the plain call that
 * appends a row, so rows stand in the order of the calls.
 */
#include "views/inventory/cards/card_writer.h"

#include "core/ids/items.h"
#include "engine/numbers.h"
#include "views/item_colors.h"

namespace velor {

void CardWriter::openItemDes(std::string_view description) {
    // Counted in bytes, so accented letters in UTF-8 reach the limit sooner than plain ones. The
    // length is tested once, before any cut: a long "A. B. C" becomes "A.", "B." and "C", however
    // short the rest gets.
    constexpr std::size_t kLongestRowBytes = 64;
    const bool isLong = description.size() > kLongestRowBytes;
    for (std::size_t stop; isLong && (stop = description.find(". ")) != std::string_view::npos;) {
        openItemTip(color::kWhite, description.substr(0, stop + 1));
        description.remove_prefix(stop + 2);
    }
    openItemTip(color::kWhite, description);
}

void CardWriter::openHeading(Text first, Text second) {
    openLine();
    openItemTip(ink::kHeading, "%s %s", text(first), text(second));
    openLine();
}

void CardWriter::openItemName(std::string_view name, int itemLevel, int plus, bool excellent) {
    std::string words = excellent ? formatText("%s %s", text(Text::Excellent), name) : std::string(name);
    if (plus >= 1) words += formatText(" +%d", plus);
    // A socketed item keeps the colour of its level even when it is excellent.
    const bool green = excellent && itemLevel != item_level::kSocketed;
    openItemTip(green ? color::kGreen : colorOfItemLevel(itemLevel), words);
}

void CardWriter::openItemUpc(OptionLine line, Color color) {
    if (line.code >= 1) openItemUpc(line, color, checkUpcType(line.code));
}

void CardWriter::openItemUpc(OptionLine line, Color color, LineFormat format) {
    openItemTip(color, lineText(player, line, format));
}

void CardWriter::openItemUpcs(const ItemObject& item, int first, int last) {
    for (int number = first; number <= last; ++number) openItemUpc(item.line(number));
}

void CardWriter::openRange(OptionLine least, int maximum, Color color, LineFormat format) {
    openItemTip(color, lineText(player, least, format, maximum));
}

std::string_view CardWriter::text(Text first, int steps) const {
    // An item may hold any number of steps, and overflow of a signed sum would be undefined, so
    // the sum wraps.
    return textOrUnknown(player, wrappingAdd(raw(first), steps));
}

Card CardWriter::finish(bool golden) {
    card_.golden = golden;
    // Moves the rows out, so this must be the last call on a writer.
    return std::move(card_);
}

}  // namespace velor
