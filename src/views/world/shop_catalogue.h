// What each shop stocks, and at what price.
#pragma once

#include <string_view>
#include <vector>

#include "core/ids/wallet.h"
#include "core/ids/windows.h"

namespace velor {

class Random;
enum class Text : int;
struct ItemObjectOpen;
struct PlayerClass;

struct Currency {
    WalletKind kind;
    std::string_view icon;
};

Currency currencyOf(ShopKind shop);
Text titleOf(ShopKind shop);

/// The goods of one visit, in the order in which they are laid out: the shop's fixed ones, then random ones.
std::vector<const ItemObjectOpen*> drawStock(ShopKind shop, const PlayerClass& player, Random& random);

/// Of one unit, in the shop's currency.
int unitPrice(const ItemObjectOpen& goods, ShopKind shop);
/// False for what no shop sells, even if it should be on show.
bool isForSale(const ItemObjectOpen& goods);
/// The largest quantity that the buy popup offers.
int mostPerPurchase(const ItemObjectOpen& goods);

}  // namespace velor
