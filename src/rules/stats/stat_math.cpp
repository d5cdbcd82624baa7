/*
 * Does the arithmetic behind the stats: it turns an item's rolls and upgrades into option lines,
 * scales a skill effect with its level, and bends raw resist and status points into final figures.
 * Nothing is stored between calls; raiseByPercent alone writes, to the stat passed in.
 */
#include "rules/stats/stat_math.h"

#include <algorithm>

#include "core/definitions/item_object_open.h"
#include "core/definitions/skill_object_open.h"
#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "rules/items/item_tables.h"

namespace velor {
namespace {

/// A roll plus its upgrades, each of which adds `step` below item level 100 and `fineStep` from there on.
int upgraded(int roll, const ItemObject& item, const ItemObjectOpen& definition, int step, int fineStep) {
    const int perUpgrade = definition.requiredLevel < item_level::kFine ? step : fineStep;
    return wrappingAdd(roll, wrappingMultiply(item.upgradeLevel, perUpgrade));
}

}  // namespace

void raiseByPercent(int percent, int& stat) {
    // Works on the current value, so calls compound: 10 percent twice turns 100 into 110 and then
    // 121.
    stat = toInt(static_cast<float>(stat) + static_cast<float>(wrappingMultiply(percent, stat)) / 100);
}

std::array<OptionLine, 3> baseLines(const ItemObject& item, const ItemObjectOpen& definition) {
    const int level = definition.requiredLevel;
    const auto first = [&](int step, int fineStep) { return upgraded(item.roll1, item, definition, step, fineStep); };
    const auto second = [&](int step, int fineStep) { return upgraded(item.roll2, item, definition, step, fineStep); };
    // Keeps a low roll from giving nothing: a staff with roll 7 has 7 / 10 = 0, and gets 1.
    const auto atLeastOne = [](int code, int value) { return OptionLine{code, std::max(1, value)}; };

    if (isArmour(definition.kind)) {
        const bool boots = definition.kind == ItemKind::Boots;
        return {{{prop::kDefence, first(level / 30 + 1, 5)},
                 boots ? atLeastOne(prop::kMoveSpeed, wrappingAdd(item.roll1, 5)) : OptionLine{}}};
    }
    switch (definition.kind) {
        case ItemKind::Weapon:
            // A weapon of level 80 with roll 40 and 3 upgrades gives 40 + 3 * 9 = 67 damage; at
            // level 120 it is 40 + 3 * 11 = 73.
            return {{{prop::kDamage, first(level / 10 + 1, 11)},
                     {prop::kAttackSpeed, second(1, 2)},
                     item::isStaff(item.itemId) ? atLeastOne(prop::kSkillDamagePct, item.roll1 / 10) : OptionLine{}}};
        case ItemKind::Amulet: return {atLeastOne(prop::kAllResists, item.roll1)};
        case ItemKind::Ring: return {atLeastOne(ringResistCode(item.itemId), item.roll1)};
        case ItemKind::Shield:
            return {{{prop::kDefence, first(level / 15 + 1, 8)}, {prop::kEvasion, second(level / 20 + 1, 6)}}};
        case ItemKind::Wings:
            return {{{prop::kDefence, first(level / 20 + 1, 6)}, atLeastOne(prop::kMoveSpeed, item.roll1 / 2 + 1)}};
        default: return {};
    }
}

int wingPercent(const ItemObject& wings, const ItemObjectOpen& definition) {
    return upgraded(wings.roll2, wings, definition, 1, 2);
}

OptionLine effectAt(const SkillEffect& effect, int level) {
    return {effect.code, wrappingAdd(effect.base, wrappingMultiply(level, effect.perLevel))};
}

int updateKhang(int resist, int softCap) {
    constexpr std::array kCosts{3, 8, 13, 18, 23, 28, 38, 48, 58, 68};
    if (resist < softCap) return resist;

    int surplus = resist - softCap;
    int result = softCap;
    for (const int cost : kCosts) {
        // A point is gained only when the surplus exceeds its cost. With a cap of 75, a resist of
        // 87 leaves 12: 3 buys one point, 8 a second, and the last 1 is lost, giving 77.
        if (surplus <= cost) break;
        surplus -= cost;
        ++result;
    }
    return result;
}

StatusRisk updateNguhanh(int chanceGuard, int durationGuard, int toughness, int fullDuration) {
    // The minimums keep full immunity out of reach: a chance guard of 50 already gives (70 - 50) /
    // 4 = 5, and more changes nothing.
    return {std::max(5, (70 - chanceGuard) / 4), std::max(15, fullDuration - durationGuard - toughness)};
}

}  // namespace velor
