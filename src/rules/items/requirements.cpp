/*
 * Decides whether a hero may use an item, through tests that stop at the first failure. Kinds past
 * the last rolled one pass at once; for the rest the class comes first. An item marked as free of
 * requirements then skips level, attributes and master tier, but not the class. Nothing is stored
 * or changed on the way.
 */
#include "rules/items/requirements.h"

#include <algorithm>

#include "core/definitions/item_object_open.h"
#include "core/ids/items.h"
#include "core/records/hero_object.h"
#include "core/records/item_object.h"
#include "rules/stats/potential.h"

namespace velor {

std::array<HeroClass, 3> classesOf(int classDigits) {
    const auto asClass = [](int digit) { return static_cast<HeroClass>(digit); };
    // The decimal digits are the classes: 123 gives 1, 2 and 3, while 45 gives 4 and 5.
    if (classDigits > 100)
        return {asClass(classDigits / 100), asClass(classDigits / 10 % 10), asClass(classDigits % 10)};
    if (classDigits > 10) return {asClass(classDigits / 10), asClass(classDigits % 10)};
    return {asClass(std::max(classDigits, 0))};
}

bool admitsClass(const ItemObjectOpen& definition, HeroClass heroClass) {
    return definition.classDigits <= 0 || std::ranges::count(classesOf(definition.classDigits), heroClass) > 0;
}

int requiredTier(const ItemObjectOpen& definition) {
    // Set membership is tested first, so a set piece takes tier 3 whatever its required level.
    if (definition.setId > 0) return 3;
    if (definition.requiredLevel == item_level::kSocketed) return 2;
    return definition.requiredLevel == item_level::kMaster ? 1 : 0;
}

bool checkValid(const HeroObject& hero, const ItemObjectOpen& definition, const ItemObject& item) {
    if (definition.kind > ItemKind::LastRolled) return true;
    if (!admitsClass(definition, hero.heroClass)) return false;
    if (item.noRequirements) return true;
    return hero.level >= definition.requiredLevel &&
           attributeTotal(hero, attribute::kStrength) >= definition.reqAttr1 &&
           attributeTotal(hero, attribute::kAgility) >= definition.reqAttr2 &&
           hero.masterTier >= requiredTier(definition);
}

}  // namespace velor
