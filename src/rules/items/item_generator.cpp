/*
 * Builds an item from its definition and gives it an `idrd` that no item in the bag has. newItem()
 * checks the definition and the room first, then lets either rollEquipment() or rollSpecial() fill
 * the item through a shared ItemRoll, and only then puts it into the bag and seals it. The
 * generators write into that same item, so the price of equipment is worked out after its lines
 * and final upgrade level are known.
 */
#include "rules/items/item_generator.h"

#include <algorithm>

#include "core/ids/items.h"
#include "rules/bag_grid.h"
#include "rules/items/item_roll.h"
#include "rules/items/item_tables.h"
#include "rules/items/option_lines.h"
#include "save/check_values.h"

namespace velor {
namespace {

constexpr int kIdrdTries = 5;
constexpr int kSpecialUpgradeLevel = 10;
constexpr int kSpecialPrice = 20;
constexpr int kBestUpgradeLevel = 5;
constexpr int kPricePerLine = 5000;
constexpr Band<int> kUpgradeLevels[]{{35, 0}, {65, 1}, {90, 2}, {100, 3}};

// The item itself is skipped by address, so `others` may already hold it.
bool sharesIdrd(const ItemObject& item, const ItemList& others) {
    return std::ranges::any_of(others,
                               [&](const ItemPtr& other) { return other.get() != &item && other->idrd == item.idrd; });
}

bool drawFreeIdrd(ItemObject& item, const ItemList& others, Random& random) {
    // From id 2148 on, the product passes the range of a 32-bit int and wraps, so the spread, and
    // with it the `idrd`, can be negative.
    const auto spread = static_cast<float>(wrappingMultiply(item.itemId, 999999));
    for (int attempt = 0; attempt < kIdrdTries; ++attempt) {
        item.idrd = toInt(static_cast<float>(item.itemId + 1) + random.unit() * spread);
        if (!sharesIdrd(item, others)) return true;
    }
    return false;
}

void rollMainValues(const ItemRoll& roll, const ItemObjectOpen& definition) {
    const RollLimits plain = plainRollLimits(definition.kind, definition.requiredLevel);
    if (plain.first == 0) return;
    const RollLimits limits = rollLimits(definition);
    const auto rollUpTo = [&](int limit) { return roll.isBest() ? limit : roll.dice.upTo(limit); };

    // Jewellery gets its bonus on top of the roll; everything else rolls in a wider range.
    if (isOneOf(definition.kind, ItemKind::Amulet, ItemKind::Ring)) {
        // The bonus is a fixed part, not rolled. A set amulet has a plain limit of 3 and a full
        // one of 3 + 2 * 3 = 9, so a roll of 2 becomes 2 + 9 - 3 = 8.
        roll.item.roll1 = rollUpTo(plain.first) + limits.first - plain.first;
        return;
    }
    const int limit = limits.first;
    roll.item.roll1 = rollUpTo(limit);
    // Gear that missed the limit has one chance in ten to get it after all.
    if (isGear(definition.kind) && roll.item.roll1 != limit && roll.dice.happens(0.1f)) roll.item.roll1 = limit;
    if (plain.second > 0) roll.item.roll2 = rollUpTo(limits.second);
}

// At upgrade level 0 the random part vanishes, and equipment costs the least price plus 5000 a
// line. With level 50, upgrade 2, rate 2000 and one line, the price is 200010 + 5000 plus up to
// 200000 by the draw.
int rollPrice(const ItemRoll& roll, const ItemObjectOpen& definition) {
    const int upgrade = roll.item.upgradeLevel;
    const float draw = roll.dice.random().unit();
    if (!isEquipment(definition.kind)) {
        return toInt(static_cast<float>(upgrade * 1000 + 10) + draw * 1000 * static_cast<float>(upgrade));
    }
    const int level = definition.requiredLevel;
    const int rate = level < item_level::kFine ? 2000 : 150;
    const int least = level < item_level::kFine ? 10 : 1000;
    const int lines = countOptions(roll.item);
    const float spread = draw * static_cast<float>(rate) * static_cast<float>(level) * static_cast<float>(upgrade);
    return toInt(static_cast<float>(level * upgrade * rate + least) + spread +
                 static_cast<float>(kPricePerLine * lines));
}

void rollEquipment(const ItemRoll& roll, const ItemObjectOpen& definition) {
    roll.item.upgradeLevel = roll.isBest() ? kBestUpgradeLevel : roll.dice.choose(kUpgradeLevels);
    rollMainValues(roll, definition);
    addUpc(roll, definition);
    roll.item.price = rollPrice(roll, definition);
}

void rollSpecial(const ItemRoll& roll, ItemKind kind) {
    roll.item.price = kSpecialPrice;
    if (isPetFamily(kind)) return addUpcPet2144(roll);

    roll.item.upgradeLevel = kSpecialUpgradeLevel;
    switch (kind) {
        case ItemKind::Box: return addUpc101(roll);
        case ItemKind::Material:
        case ItemKind::LuckyStick: return addUpc301_304(roll, kind);
        case ItemKind::Recipe: return addUpc400(roll);
        case ItemKind::Summon:
        case ItemKind::SkillVolume: return addUpc451_452(roll);
        case ItemKind::Key:
        case ItemKind::SetStone: return addUpc460_461(roll);
        default: return;
    }
}

}  // namespace

ItemPtr newItem(PlayerClass& player, Random& random, int itemId, ItemRequest request) {
    const ItemObjectOpen* definition = player.itemOpens.find(itemId);
    if (!definition || !isSealed(*definition)) return nullptr;
    // The 0 is a placeholder; the cell is used only if the item goes into the bag.
    const int cell = request.noBag ? 0 : getBox(player, *definition);
    if (cell == bag::kNoRoom) return nullptr;

    auto item = std::make_shared<ItemObject>();
    item->itemId = itemId;
    item->count = request.count;
    if (!drawFreeIdrd(*item, player.bagItems, random)) return nullptr;

    const ItemRoll roll{player, Dice(random), *item, request.grade, request.extra};
    if (definition->kind <= ItemKind::LastRolled) {
        rollEquipment(roll, *definition);
    } else {
        rollSpecial(roll, definition->kind);
    }

    if (!request.noBag) putInBag(player, item, cell);
    // The seal comes after the last change made here. A later write calls for another reseal(), as
    // in updateIdrd().
    reseal(*item, *player.currentChar);
    return item;
}

// Overrides the caller's `noBag`. `inBag` tells whether there was room, even when newItem() gave
// null, so look at `item` first.
NewItem newItemForBagOrGround(PlayerClass& player, Random& random, int itemId, ItemRequest request) {
    const ItemObjectOpen* definition = player.itemOpens.find(itemId);
    if (!definition) return {};
    request.noBag = getBox(player, *definition) == bag::kNoRoom;
    return {newItem(player, random, itemId, request), !request.noBag};
}

// The test comes before each draw, so a number that is already free stays. The last draw is not
// tested again and may still clash. A `tries` below 1 counts as 1.
void updateIdrd(const PlayerClass& player, Random& random, int tries, ItemObject& item, const ItemList& others) {
    for (int attempt = 0; attempt < std::max(tries, 1) && sharesIdrd(item, others); ++attempt) {
        const float byItem = random.unit() * static_cast<float>(wrappingMultiply(item.itemId, 99999));
        const float byLocation = random.unit() * static_cast<float>(wrappingMultiply(raw(item.itemLocation), 9999));
        item.idrd = toInt(byItem + 1 + byLocation);
    }
    reseal(item, *player.currentChar);
}

}  // namespace velor
