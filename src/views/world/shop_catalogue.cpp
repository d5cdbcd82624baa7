/*
 * Decides what a shop shows, what a unit costs and what may be bought. drawStock takes the shop's
 * fixed list first and fills the slots left with random picks from poolOf, which gathers the
 * low-level goods of the shop's kinds. Prices come from a table by item id, and failing that from
 * the kind and level of the goods. Being on show and being for sale are separate questions:
 * drawStock does not ask isForSale.
 */
#include "views/world/shop_catalogue.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/definitions/static_checks.h"
#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "rules/dice.h"

namespace velor {
namespace {

using namespace item;

// The money shop's fixed list has 31 ids and takes up every slot, so a further id at its end would
// not be shown. The honour shop's 12 leave 19 for random goods.
constexpr std::size_t kStockSlots = 31;
constexpr int kHighestStockLevel = 10;
constexpr int kLeastPrice = 3;

constexpr std::array kArmourStock{kReturnScroll};
constexpr std::array kMoneyStock{
    kExpBooster,        kLuckBooster, kSkillBook,        kForgeStone,       kSureStone,        kRiskyStone,
    kCraftStone,        kRawOre,      kProtectionCharm,  kLineStone,        kMasterCatalyst,   kPhysicalCatalystA,
    kPhysicalCatalystB, kSocketMould, kRebirthMaterial1, kRebirthMaterial2, kRebirthMaterial3, kRebirthMaterial4,
    kBossSummon,        kAllySummon,  kChestKey,         kSkillReset,       kPointReset,       kMasterSkillReset,
    kPortableChest,     kLineGem,     kWingFeather,      kMountMaterial,    kEnergyPill,       kPetReset,
    kPetBooster,
};
constexpr std::array kHonourStock{
    kSkillTalisman,    kOptionTalisman,   kPowerShard,  kOptionShard, kRebirthMaterial1, kRebirthMaterial2,
    kRebirthMaterial3, kRebirthMaterial4, kTreasureMap, kBossSummon,  kAllySummon,       kWingFeather,
};

struct Shop {
    ShopKind kind;
    Text title;
    std::span<const int> fixedStock;
    /// The kinds of item that fill the rest of its slots.
    ItemKind firstKind = ItemKind::None;
    // A shop that names one kind gets a range of just that kind.
    ItemKind lastKind = firstKind;
};

constexpr std::array kShops{
    Shop{ShopKind::Weapons, Text::WeaponShop, {}, ItemKind::Weapon},
    Shop{ShopKind::Armour, Text::ArmourShop, kArmourStock, ItemKind::Shield, ItemKind::Trousers},
    Shop{ShopKind::Jewellery, Text::JewelleryShop, {}, ItemKind::Amulet, ItemKind::Ring},
    Shop{ShopKind::Potions, Text::PotionShop, {}, ItemKind::Consumable},
    Shop{ShopKind::Wings, Text::Wings, {}, ItemKind::Wings},
    Shop{ShopKind::Money, Text::MoneyShop, kMoneyStock},
    Shop{ShopKind::Honour, Text::HonourShop, kHonourStock, ItemKind::RebirthMaterial},
};

struct Price {
    // A row holds up to five ids; places left over are 0.
    std::array<int, 5> itemIds;
    int ordinary;
    // Rows without a third value cost the same in honour as elsewhere. An energy pill is 5, but 25
    // in the honour shop.
    int inHonour = ordinary;
};

constexpr std::array kPrices{
    Price{{kSkillTalisman, kOptionTalisman, kBossSummon}, 500},
    Price{{kSkillBook}, 200},
    Price{{kSetBox, kOptionStone, kInstanceTicket}, 10000},
    Price{{kPortableChest}, 2500},
    Price{{kExpBooster, kLuckBooster, kTreasureMap}, 50},
    Price{{kPetBooster}, 10},
    Price{{kPetReset}, 1500},
    Price{{kForgeStone, kSureStone, kRiskyStone, kCraftStone, kChestKey}, 100},
    Price{{kRawOre, kProtectionCharm, kLineStone}, 250},
    Price{{kPowerShard, kOptionShard}, 45},
    Price{{kEnergyPill}, 5, 25},
    Price{{kMasterCatalyst}, 2000},
    Price{{kPhysicalCatalystA, kPhysicalCatalystB, kSocketMould}, 300},
    Price{{kWingFeather, kMountMaterial}, 2000, 1000},
    Price{{kLineGem}, 350},
    Price{{kAllySummon}, 100},
    Price{{kRebirthMaterial1, kRebirthMaterial2}, 250, 200},
    Price{{kRebirthMaterial3}, 350, 300},
    Price{{kRebirthMaterial4}, 550, 500},
};
constexpr int kServicePrice = 350;
constexpr int kConsumablePricePerLevel = 50;
constexpr int kPricePerLevel = 42000;

// A kind that is not in the table gets the first shop, the one for weapons.
const Shop& shopOf(ShopKind kind) {
    const auto shop = std::ranges::find(kShops, kind, &Shop::kind);
    return shop != kShops.end() ? *shop : kShops.front();
}

// Goods that belong to a set are kept off the shelves, as are goods whose seal does not hold.
bool mayBeShown(const ItemObjectOpen& goods) {
    return isSealed(goods) && goods.setId <= 0;
}

std::vector<const ItemObjectOpen*> poolOf(const Shop& shop, const PlayerClass& player) {
    std::vector<const ItemObjectOpen*> pool;
    for (const ItemObjectOpen& goods : player.itemOpens) {
        if (!isBetween(goods.kind, shop.firstKind, shop.lastKind) || goods.requiredLevel > kHighestStockLevel) continue;
        // These four are kept out of the random draw and reach the shelves through the fixed
        // lists.
        if (isOneOf(goods.id, kExpBooster, kLuckBooster, kPetBooster, kReturnScroll)) continue;
        if (mayBeShown(goods)) pool.push_back(&goods);
    }
    return pool;
}

}  // namespace

Currency currencyOf(ShopKind shop) {
    if (shop == ShopKind::Money) return {WalletKind::Money, "mvmoney.png"};
    if (shop == ShopKind::Honour) return {WalletKind::Honour, "mvvinhdu.png"};
    return {WalletKind::Gold, "mvgold.png"};
}

Text titleOf(ShopKind shop) {
    return shopOf(shop).title;
}

// Random goods are drawn with replacement, so the same one can come up in several slots. The
// pointers lead into the player's item table and are good only as long as its entries stay in
// place.
std::vector<const ItemObjectOpen*> drawStock(ShopKind kind, const PlayerClass& player, Random& random) {
    const Shop& shop = shopOf(kind);
    const std::vector<const ItemObjectOpen*> pool = poolOf(shop, player);
    std::vector<const ItemObjectOpen*> stock;
    for (std::size_t slot = 0; slot < kStockSlots; ++slot) {
        const bool isFixed = slot < shop.fixedStock.size();
        // Past the fixed goods there is nothing to pick from an empty pool, so the stock ends
        // here.
        if (!isFixed && pool.empty()) break;
        const ItemObjectOpen* goods = isFixed ? player.itemOpens.find(shop.fixedStock[slot]) : Dice(random).pick(pool);
        if (!goods) continue;
        // Goods that may not be shown end the stock, whereas an unknown fixed id above costs only
        // its own slot. Random goods have already passed mayBeShown in poolOf, so for them only
        // the prize armour can end it.
        if (!mayBeShown(*goods) || goods->id == kVideoPrizeArmour) break;
        stock.push_back(goods);
    }
    return stock;
}

// The table comes first, so a service or a consumable with a row of its own does not get the
// general price. Otherwise level 10 costs 50 * 10 = 500 for a consumable and 420000 for other
// goods, such as a weapon.
int unitPrice(const ItemObjectOpen& goods, ShopKind shop) {
    for (const Price& price : kPrices) {
        if (std::ranges::count(price.itemIds, goods.id) == 0) continue;
        return shop == ShopKind::Honour ? price.inHonour : price.ordinary;
    }
    if (goods.kind == ItemKind::Service) return kServicePrice;
    const int perLevel = goods.kind == ItemKind::Consumable ? kConsumablePricePerLevel : kPricePerLevel;
    // Multiplied in 64 bits, so that a very high level cannot overflow before the result is
    // brought into range.
    return saturate(std::int64_t{perLevel} * goods.requiredLevel);
}

bool isForSale(const ItemObjectOpen& goods) {
    if (isOneOf(goods.id, kVideoPrizeArmour, kUnsoldTrinket, kRelic, kUnsoldShard, kGiftTrinket, kSkillVolume)) {
        return false;
    }
    if (goods.kind == ItemKind::AttributeCharm || isBetween(goods.kind, ItemKind::Charm, ItemKind::VitalCharm)) {
        return false;
    }
    // The ordinary price is what counts here, whichever shop is asking. Goods without a row that
    // need level 0 come to a price of 0 and are refused.
    return mayBeShown(goods) && unitPrice(goods, ShopKind::Money) >= kLeastPrice;
}

int mostPerPurchase(const ItemObjectOpen& goods) {
    constexpr int kMostSingles = 10;
    return isOneOf(goods.kind, ItemKind::Consumable, ItemKind::Stackable) ? kMaxStack : kMostSingles;
}

}  // namespace velor
