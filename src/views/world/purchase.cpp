/*
 * Buys goods of one kind from a shop into the bag. `buy` checks the seals, the goods and the
 * count, and then a `Purchase` carries the order through, counting the paid units in `bought_`.
 * Stackable goods first fill the stacks in the bag, and the rest makes a new one; other goods come
 * one item at a time. Each step is paid through `payFor`, and the buying stops when that returns
 * false.
 */
#include "views/world/purchase.h"

#include <algorithm>
#include <cstdint>

#include "core/action_delegate.h"
#include "core/gameplay_delegate.h"
#include "core/ids/achievements.h"
#include "core/ids/items.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "rules/belongings.h"
#include "rules/items/option_lines.h"
#include "save/check_values.h"
#include "save/wallet.h"
#include "views/world/shop_catalogue.h"

namespace velor {
namespace {

/// Bought equipment has at most four options.
void trimOptions(ItemObject& item) {
    constexpr int kKeptLines = 4;
    const auto end = item.lines.begin() + kOptionLines;
    // With six options, the lines at 0 to 3 stay and those from 4 on become blank.
    if (countOptions(item) > kKeptLines) {
        std::fill(item.lines.begin() + kKeptLines, end, OptionLine{});
    }
}

class Purchase {
public:
    Purchase(ActionDelegate& owner, ShopKind shop, const ItemObjectOpen& goods, int count)
        : owner_(owner),
          game_(owner.game()),
          goods_(goods),
          currency_(currencyOf(shop).kind),
          price_(unitPrice(goods, shop)),
          wanted_(count) {}

    PurchaseResult run() {
        const bool stacks = isStackable(goods_.kind);
        // A stackable order must be affordable as a whole before any of it is bought. Other goods
        // are bought for as long as the money and `newItem` allow, so 2 of 5 may come through and
        // still count as `Bought`.
        if (stacks && !(affords(wanted_) && topUpStacks())) return PurchaseResult::Refused;
        while (bought_ < wanted_ && buyNewItem(stacks ? wanted_ - bought_ : 1)) continue;

        if (owner_.hasLeft()) return PurchaseResult::Refused;
        if (goods_.kind == ItemKind::Consumable) owner_.actionDelegate(Action::RefreshRing, RingPart::Consumables);
        return bought_ > 0 ? PurchaseResult::Bought : PurchaseResult::NothingBought;
    }

private:
    bool affords(int units) const {
        // The product is taken in 64 bits, so a high price times a large count cannot overflow and
        // pass as affordable.
        return std::int64_t{price_} * units <= balanceOf(*owner_.player().currentChar, currency_);
    }

    bool payFor(int units) {
        if (!game_.pay(currency_, price_ * units)) return false;
        bought_ += units;
        if (currency_ == WalletKind::Money)
            owner_.actionDelegate(Action::ReachAchievement, achievement::kFirstPurchase);
        return !owner_.hasLeft();
    }

    /// False when a check has failed.
    bool topUpStacks() {
        for (const ItemPtr& stack : allInBag(owner_.player(), goods_.id)) {
            if (!game_.isSealed(*stack)) return false;
            // A stack with room for 3 takes 3 of 10 wanted units and leaves 7. A full stack, or an
            // order already filled, gives 0 and is skipped.
            const int units = std::min(wanted_ - bought_, kMaxStack - stack->count);
            if (units < 1) continue;
            if (!payFor(units)) return false;
            stack->count += units;
            game_.reseal(*stack);
            owner_.actionDelegate(Action::BagItemCounted, stack->idrd, stack->count);
        }
        return true;
    }

    bool buyNewItem(int units) {
        // The item is made before the payment, so nothing is charged when `newItem` gives null.
        const ItemPtr item = affords(units) ? game_.newItem(goods_.id, units) : nullptr;
        if (!item) return false;
        if (isEquipment(goods_.kind)) trimOptions(*item);
        // The item's price is capped at what was paid: 500 becomes 300 when it was bought for 300.
        if (!isStackable(goods_.kind)) item->price = std::min(item->price, price_);
        // The seal is renewed after the options and the price may have changed, and before the
        // item is announced.
        game_.reseal(*item);
        if (!payFor(units)) return false;
        owner_.actionDelegate(Action::BagItemAdded, item->idrd);
        return true;
    }

    ActionDelegate& owner_;
    GameplayDelegate& game_;
    const ItemObjectOpen& goods_;
    WalletKind currency_;
    int price_;
    int wanted_;
    int bought_ = 0;
};

}  // namespace

PurchaseResult buy(ActionDelegate& owner, ShopKind shop, const ItemObjectOpen& goods, int count) {
    const PlayerClass& player = owner.player();
    const bool isSound = owner.game().isCharacterSealed() && player.heroUpcCk == getUpcCk(player.hero());
    if (!isSound || !isForSale(goods) || !isBetween(count, 1, kMaxStack)) return PurchaseResult::Refused;
    return Purchase(owner, shop, goods, count).run();
}

}  // namespace velor
