#pragma once

#include <utility>

#include "core/ids/texts.h"
#include "core/names.h"
#include "engine/strings.h"
#include "views/inventory/cards/card.h"
#include "views/inventory/cards/line_text.h"

namespace velor {

/// Writes a card row by row, in the player's language. Each `open...` appends.
class CardWriter {
public:
    explicit CardWriter(const PlayerClass& player) : player(player) {}

    /// An empty row.
    void openLine() { card_.rows.emplace_back(); }
    void openRow(CardRow row) { card_.rows.push_back(std::move(row)); }

    void openItemTip(Color color, std::string_view words) { openRow({std::string(words), color}); }
    void openItemTip(Color color, Text id) { openItemTip(color, text(id)); }
    /// `format` is always a literal: names and table texts go in as arguments.
    template <class First, class... Rest>
    void openItemTip(Color color, const char* format, const First& first, const Rest&... rest) {
        openItemTip(color, formatText(format, first, rest...));
    }
    /// A description. One that is too long for a row gets a row for each sentence.
    void openItemDes(std::string_view description);
    /// Two words of the text table, with an empty row above and below.
    void openHeading(Text first, Text second);

    /// A name in the colour of its item level, with its upgrades.
    void openItemName(std::string_view name, int itemLevel, int plus = 0, bool excellent = false);

    /// An option line in the format of its code; an empty line adds no row.
    void openItemUpc(OptionLine line, Color color = ink::kActive);
    void openItemUpc(OptionLine line, Color color, LineFormat format);
    /// The item's lines `first` to `last`.
    void openItemUpcs(const ItemObject& item, int first, int last);
    /// A line whose value may be anything up to `maximum`.
    void openRange(OptionLine least, int maximum, Color color, LineFormat format);

    std::string_view text(Text id) const { return player.getText(id); }
    /// The text `steps` places after `first`, where `steps` is read from an item.
    std::string_view text(Text first, int steps) const;
    const char* inLanguage(const char* vietnamese, const char* english) const {
        return player.inLanguage(vietnamese, english);
    }
    std::string_view itemName(int id) const { return orUnknown(foreignNameIn(player.itemOpens, id)); }
    std::string_view skillName(int id) const { return orUnknown(foreignNameIn(player.skillOpens, id)); }
    std::string_view monsterName(int id) const { return orUnknown(foreignNameIn(player.monterOpens, id)); }
    std::string_view npcName(int id) const { return orUnknown(foreignNameIn(player.npcOpens, id)); }
    std::string_view mapName(int id) const { return orUnknown(foreignNameIn(player.worldObjects, id)); }
    std::string_view className(HeroClass id) const { return orUnknown(foreignNameIn(player.heroOpens, id)); }

    Card finish(bool golden = false);

    const PlayerClass& player;

private:
    Card card_;
};

}  // namespace velor
