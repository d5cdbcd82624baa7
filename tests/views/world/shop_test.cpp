/*
 * Checks what buying and selling do to the bag and the wallet, both through taps in the shop's
 * window and through direct orders. The fixture's order() looks the goods up by id and hands them
 * to buy(), while setWallet() fixes what the hero can pay. Several tests restart the game before
 * they look, so that they judge the saved character and not the one in memory.
 */
#include <climits>

#include "core/ids/items.h"
#include "rules/bag_grid.h"
#include "rules/belongings.h"
#include "save/check_values.h"
#include "scene/windows/npc_windows.h"
#include "support/inventory_journey.h"
#include "views/world/purchase.h"
#include "views/world/shop_catalogue.h"

namespace velor {
namespace {

class Shops : public InventoryJourney {
protected:
    const ItemObjectOpen& goods(int id) const { return *player().itemOpens.find(id); }
    PurchaseResult order(ShopKind shop, int id, int count) { return buy(scene(), shop, goods(id), count); }
    // The seal is renewed after both writes, because it has to match the fields as they now stand.
    void setWallet(int gold, int money) {
        character().gold = gold;
        character().money = money;
        sealAfresh(character());
    }
};

TEST_F(Shops, BuyingAndSellingByTouchLeavesASoundCharacter) {
    ASSERT_TRUE(startEmpty());
    const int price = unitPrice(goods(item::kReturnScroll), ShopKind::Armour);
    setWallet(3 * price, 0);
    openShop(scene(), ShopKind::Armour);
    driver.tap(chestCell(0));
    // Four are too dear, so the button does nothing.
    ASSERT_TRUE(play("tap @btadd.png\ntap @btadd.png\ntap @btadd.png\nexpect \"4/50\"\ntap 400 155"));
    EXPECT_TRUE(player().bagItems.empty());
    ASSERT_TRUE(play("tap @btdown.png\ntap 400 155"));
    ASSERT_EQ(countInBag(player(), item::kReturnScroll), 3);
    EXPECT_EQ(character().gold, 0);

    const ItemPtr sword = give(item::kStarterSword);
    // Dropping the sword on a shop cell sells it. The gold was 0, so what is there after the
    // restart comes from the sale alone.
    dragFromBag(*sword, chestCell(87));
    driver.kill();
    ASSERT_TRUE(restart());
    EXPECT_GT(character().gold, 0);
    EXPECT_EQ(character().gold, sword->price);
    EXPECT_EQ(player().bagItems.size(), 1u);
    EXPECT_EQ(freeBagCells(player()), bag::kCells - 1);
}

TEST_F(Shops, EachHasStockThatCanBeBought) {
    ASSERT_TRUE(startEmpty());
    for (const int kind : {1, 2, 3, 4, 5, 100, 200}) {
        const auto stock = drawStock(ShopKind{kind}, player(), game().random());
        EXPECT_EQ(stock.size(), 31u) << kind;
        for (const ItemObjectOpen* offered : stock) EXPECT_TRUE(isForSale(*offered)) << offered->name;
    }
}

TEST_F(Shops, StacksAreToppedUpBeforeANewOneIsMade) {
    ASSERT_TRUE(startEmpty());
    const int price = unitPrice(goods(item::kSmallHpPotion), ShopKind::Potions);
    setWallet(60 * price, 0);
    // 45 + 30 and the 50 bought make 125: two full stacks of 50 and one of 25. Of the 60 prices in
    // the wallet 10 remain.
    give(item::kSmallHpPotion, 45);
    give(item::kSmallHpPotion, 30);
    ASSERT_EQ(order(ShopKind::Potions, item::kSmallHpPotion, 50), PurchaseResult::Bought);

    ASSERT_TRUE(restart());
    std::vector<int> counts;
    for (const ItemPtr& stack : player().bagItems) counts.push_back(stack->count);
    EXPECT_EQ(counts, (std::vector{50, 50, 25}));
    EXPECT_EQ(character().gold, 10 * price);
}

TEST_F(Shops, SinglesAreBoughtWhileTheMoneyLasts) {
    ASSERT_TRUE(startEmpty());
    // A book costs 200, so 450 pays for two of the three asked for and leaves 50. A partly filled
    // order still counts as Bought.
    setWallet(0, 450);
    EXPECT_EQ(order(ShopKind::Money, item::kSkillBook, 3), PurchaseResult::Bought);
    ASSERT_TRUE(restart());
    EXPECT_EQ(countInBag(player(), item::kSkillBook), 2);
    EXPECT_EQ(character().money, 50);
}

TEST_F(Shops, NothingChangesWithoutFundsOrRoomOrForAWildQuantity) {
    ASSERT_TRUE(startEmpty());
    // Gold is ample, so no refusal below comes from a lack of it; the money is one short of a
    // skill book.
    setWallet(2'000'000'000, 199);
    const CharObject before = character();
    for (const int count : {0, -1, 51, INT_MAX, INT_MIN}) {
        EXPECT_EQ(order(ShopKind::Potions, item::kSmallHpPotion, count), PurchaseResult::Refused) << count;
    }
    EXPECT_EQ(order(ShopKind::Potions, item::kRelic, 1), PurchaseResult::Refused);
    EXPECT_EQ(order(ShopKind::Money, item::kSkillBook, 1), PurchaseResult::NothingBought);
    EXPECT_EQ(order(ShopKind::Money, item::kExpBooster, 4), PurchaseResult::Refused);
    EXPECT_TRUE(player().bagItems.empty());

    while (game().newItem(item::kSmallMpPotion, 1)) continue;
    // The loop above ends when newItem() gives nothing, so the bag is full and the purchase must
    // fail without taking any gold.
    openShop(scene(), ShopKind::Armour);
    driver.tap(chestCell(0));
    ASSERT_TRUE(play("tap 400 155\nwait 1\nexpect \"Not enough room\""));
    EXPECT_EQ(character().gold, before.gold);
    EXPECT_EQ(character().money, before.money);
}

TEST_F(Shops, TheExchangeGivesAFreePackEveryHalfHourAndTakesMoneyThatArrivedMeanwhile) {
    ASSERT_TRUE(start());
    setWallet(0, 0);
    menuSilverCallback(scene());
    ASSERT_TRUE(play("wait 1.1\ntap \"Free\"\nexpect \"00:30:00\""));
    const int afterFree = character().gold;
    EXPECT_GE(afterFree, 5000);
    ASSERT_TRUE(play("tap 107 105\nwait 1\nexpect \"Not enough funds\""));
    EXPECT_EQ(character().gold, afterFree);
    scene().windows().close(WindowTag::Dialog);

    // The money comes while the exchange is already open, so the purchase has to go by the wallet
    // as it is now. "Buy 10" costs all 200 and brings at least eleven times 5000.
    game().earn(WalletKind::Money, 200);
    ASSERT_TRUE(play("tap \"Buy 10\"\ntap 107 105"));
    driver.kill();
    ASSERT_TRUE(restart());
    EXPECT_EQ(character().money, 0);
    EXPECT_GE(character().gold, afterFree + 11 * 5000);
    EXPECT_GT(character().nextFreeGoldTime, driver.clock().now());
}

}  // namespace
}  // namespace velor
