/*
 * Judges jewellery by its option lines and other equipment by its main rolls, measured against
 * rollLimits().
 */
#include "rules/items/excellence.h"

#include <algorithm>

#include "core/definitions/item_object_open.h"
#include "engine/numbers.h"
#include "rules/items/item_tables.h"

namespace velor {

bool isExcellent(const ItemObject& item, const ItemObjectOpen& definition) {
    constexpr int kJewelleryOptions = 7;
    if (!isBetween(definition.kind, ItemKind::Weapon, ItemKind::Wings)) return false;
    if (isOneOf(definition.kind, ItemKind::Amulet, ItemKind::Ring)) {
        return std::all_of(item.lines.begin(), item.lines.begin() + kJewelleryOptions,
                           [](const OptionLine& line) { return line.code >= 1; });
    }
    const RollLimits limits = rollLimits(definition);
    // Either roll at its limit is enough. A second limit of 0 means no second roll; without that
    // check, a roll2 of 0 would pass.
    return item.roll1 >= limits.first || (limits.second > 0 && item.roll2 >= limits.second);
}

}  // namespace velor
