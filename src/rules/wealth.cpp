/*
 * Sums the worth of the worn items, each a grade weight times its improvements; an item without a
 * definition or with a broken seal adds nothing.
 */
#include "rules/wealth.h"

#include <algorithm>

#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "core/player_class.h"
#include "save/check_values.h"

namespace velor {
namespace {

// The first match wins: a set item weighs 20 at any level. Below kFine, level 45 gives 45 / 10 + 1
// = 5.
int gradeWeight(const ItemObjectOpen& definition) {
    if (definition.setId > 0) return 20;
    if (definition.requiredLevel >= item_level::kSocketed) return 18;
    if (definition.requiredLevel >= item_level::kMaster) return 16;
    if (definition.requiredLevel >= item_level::kFine) return 14;
    return definition.requiredLevel / 10 + 1;
}

int worthOf(const ItemObject& item, const ItemObjectOpen& definition) {
    // Multiplying first keeps the half: 5 * 3 / 2 is 7.
    const int weight = definition.kind == ItemKind::Wings ? gradeWeight(definition) * 3 / 2 : gradeWeight(definition);
    const auto filled = std::ranges::count_if(
        item.lines, [](const OptionLine& line) { return line.code > 0 && line.code != prop::kOpenLine; });
    // Without upgrades or filled lines the worth is 0.
    return weight * (item.upgradeLevel + static_cast<int>(filled));
}

}  // namespace

int wealthScore(const PlayerClass& player) {
    int score = 0;
    for (const ItemPtr& item : player.wornItems) {
        const ItemObjectOpen* definition = player.itemOpens.find(item->itemId);
        if (definition && isSealed(*item, *player.currentChar)) score += worthOf(*item, *definition);
    }
    return score;
}

}  // namespace velor
