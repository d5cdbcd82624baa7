/*
 * Runs a shop's window: it lays out the stock, opens the buy popup, carries out the purchase and
 * takes in items that are dropped on the grid. A touch leads from setTouchBegin to openBuyView,
 * and the popup answers through OkNap or CancelNap. The stock and the last selection sit in one
 * sealed record, which is checked before the popup opens and again before buying. The window is
 * disabled while the popup is up, and CancelNap enables it again.
 */
#include "views/world/shop_view.h"

#include <algorithm>

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/widgets/bag_objects.h"
#include "engine/strings.h"
#include "save/wallet.h"
#include "views/common/item_grid.h"
#include "views/world/purchase.h"
#include "views/world/service_row.h"
#include "views/world/shop_catalogue.h"
#include "views/world/shop_view_go.h"

namespace velor {

ShopView::ShopView(ActionDelegate& owner, ShopKind kind) : WorldPopup(owner, kTag), stock_(Stock{kind}) {
    setSidePanel();
    addTitle(titleOf(kind));
    addCloseButton([this] { close(); });
    grid_ = &add<ItemGrid>({.z = 20}, player(), Grid{8, 11}, Vec2{28, 420});
    addSprite({.at = {25, 54}, .z = 100}, currencyOf(kind).icon);
    addSprite({.at = {95, 54}, .z = 50}, "mvmoneyct.png");
    balance_ = &addNumber({.at = {95, 54}, .z = 110}, "");
    updateVinhduView();
    resetItem();
}

// The grid decides how much fits: the first goods it has no place for end the layout. An id is
// recorded only once its icon is placed, and openBuyView turns down ids that are not recorded.
void ShopView::resetItem() {
    for (const ItemObjectOpen* goods : drawStock(stock_->kind, player(), game().random())) {
        BagItemObject* icon = grid_->showStock(*goods);
        if (!icon) break;
        icon->add<Sprite>({.at = icon->size() / 2.0f, .z = -5},
                          formatText("mvitemback%dx%d.png", goods->width, goods->height));
        stock_.edit()->itemIds.push_back(goods->id);
    }
}

// Covers the whole record. A field added to Stock must be added here too, or the digest will not
// reflect it.
void ShopView::Stock::addTo(Digest& digest) const {
    digest.add(kind, selectedId);
    for (const int id : itemIds) digest.add(id);
}

void ShopView::updateVinhduView() {
    balance_->setText(std::to_string(balanceOf(*player().currentChar, currencyOf(stock_->kind).kind)));
}

void ShopView::removeBuy(Vec2 point) {
    // The popup is a child of this view, so the point is first brought into the view's own
    // coordinates.
    if (buyPopup_ && !buyPopup_->boundingBox().contains(transform().inverse().apply(point))) CancelNap();
}

bool ShopView::getIsBuy(Vec2 point) const {
    return buyPopup_ && point.x > 266 && point.x < 499;
}

// Returns no item, since stock is not picked up and dragged. While the popup is open the touch
// does nothing.
ItemPtr ShopView::setTouchBegin(Vec2 point) {
    if (const ItemObjectOpen* goods = buyPopup_ ? nullptr : grid_->definitionAt(point)) openBuyView(*goods);
    return nullptr;
}

void ShopView::openBuyView(const ItemObjectOpen& goods) {
    if (!game().isCharacterSealed() || !stock_.holds()) return;
    if (std::ranges::count(stock_->itemIds, goods.id) == 0) return;
    if (goods.id == item::kSkillBook && !hasJoinedSect(player().hero().heroClass)) {
        return game().openMessage(
            player().inLanguage("Bạn cần tìm [NPC Sứ giả môn phái] để gia nhập môn phái trước khi mua",
                                "Find the [sect envoy NPC] and join a sect before you buy this"));
    }

    // Recorded before the popup opens, because OkNap accepts this id and no other.
    stock_.edit()->selectedId = goods.id;
    owner().actionDelegate(Action::CloseWindows, CloseMode::SidePopups);
    owner().actionDelegate(Action::BringToFront, kTag);
    setEnable(false);
    buyPopup_ = addPopup<ShopViewGo>(*this, 500, kNoTag, owner(), *this, goods, stock_->kind);
}

void ShopView::OkNap(int itemId, int count) {
    // Closes the popup that is making this call. The id and the count came by value, so they
    // outlast it.
    CancelNap();
    const ItemObjectOpen* goods = player().itemOpens.find(itemId);
    if (!goods || itemId != stock_->selectedId || !stock_.holds()) return;

    const PurchaseResult result = buy(owner(), stock_->kind, *goods, count);
    updateVinhduView();
    if (result == PurchaseResult::Refused) return;
    if (result == PurchaseResult::NothingBought) OpenMess(text(Text::BagFull));
    // buy leaves saving to its caller.
    saveAll();
}

void ShopView::OpenMess(std::string_view message) {
    owner().viewDialog({.text = std::string(message)});
}

void ShopView::CancelNap() {
    buyPopup_.remove();
    setEnable(true);
}

std::optional<ItemPlace> ShopView::setTouchEnd(const ItemPtr& item, Vec2 point) {
    if (!grid_->boxAt(point)) return std::nullopt;
    // Pays the item's own price in gold, whatever currency the shop itself charges.
    if (game().isCharacterSealed() && item->price > 0) game().earn(WalletKind::Gold, item->price);
    updateVinhduView();
    return kSold;
}

}  // namespace velor
