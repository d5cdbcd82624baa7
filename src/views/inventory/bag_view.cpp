/*
 * Shows the bag's grid, the worn equipment and the currencies, and answers for them while an item
 * is dragged. Up to three shelves hold the icons: the grid, the hero's panel and the extra panel,
 * which exists only while it is open. `setTouchBegin` finds the item under a point and
 * `setTouchEnd` proposes a place without moving anything. Once the item's record has its new
 * place, `addItemIn` redraws it there. `shelfOf` goes by the location and cell in the record, so
 * what it returns changes as soon as these do.
 */
#include "views/inventory/bag_view.h"

#include <algorithm>
#include <cstdint>

#include "core/definitions/static_checks.h"
#include "core/gameplay_delegate.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/random.h"
#include "save/wallet.h"
#include "views/common/item_grid.h"
#include "views/inventory/equipment_panels.h"
#include "views/inventory/joining.h"
#include "views/item_icons.h"

namespace velor {
namespace {

constexpr int kExpandTier = 2;
constexpr int kExpandZ = 500;
/// The strip of the screen, around the extra panel, where a drop throws nothing away.
constexpr float kExpandLeft = 266;
constexpr float kExpandRight = 500;

/// Gold that is about to overflow, or has, falls back to a little under the limit.
void capGold(GameplayDelegate& game, CharObject& character) {
    constexpr std::uint32_t kMostGold = 2'000'000'000;
    constexpr double kSpread = 200'000'000;
    // A negative amount turns into a large one through the cast, -1 into 4,294,967,295, so gold
    // that has wrapped round is caught by the same test.
    if (static_cast<std::uint32_t>(character.gold) <= kMostGold || !game.isCharacterSealed()) return;
    // The result starts from 1,800,000,000; a `unit()` of 0.5 gives 1,900,000,000. The seals are
    // renewed after the new amount is in place.
    character.gold = toInt(kMostGold - kSpread + kSpread * game.random().unit());
    sealWallet(character);
    game.resealCharacter();
}

/// Play makes none of these; only an edited file has them.
bool isStray(const ItemPtr& item) {
    const Location location = item->itemLocation;
    return (isChest(location) && location != Location::SharedChest) || item->cell >= bag::kCells;
}

}  // namespace

BagView::BagView(ActionDelegate& owner) : WorldPopup(owner, kTag) {
    setSidePanel(Side::Right);
    addTitle(Text::Bag);
    addButtons();
    heroPanel_ = &add<BagViewHero>({.z = 1}, player());

    // This removes them from the player's own list, not just from view, and has to come before the
    // grid reads that list.
    std::erase_if(player().bagItems, isStray);
    grid_ = &add<ItemGrid>({}, player(), kBagGrid, Vec2{28, 245});
    grid_->showAll(player().bagItems, Location::Bag);

    // The cap comes before `updateMoney`, so the label shows the amount that is kept.
    capGold(game(), *player().currentChar);
    money_ = &addCurrency(25, "mvmoney.png");
    gold_ = &addCurrency(54, "mvgold.png");
    updateMoney();
}

void BagView::addButtons() {
    addIconButton({.at = {230, 54}}, "btadd.png", [this] { report(BagChoice::GoldExchange); });
    if (player().hero().masterTier >= kExpandTier) {
        addIconButton({.at = {265, 38}}, "btheroexpand.png", [this] { openExpand(); });
    }
    addCloseButton({15, 465}, [this] {
        closeInfo();
        close();
    });
}

Label& BagView::addCurrency(float y, std::string_view iconFrame) {
    addSprite({.at = {163, y}}, "mvmoneyct.png");
    addSprite({.at = {99, y}}, iconFrame);
    return addNumber({.at = {163, y}, .z = 5}, "");
}

void BagView::openExpand() {
    // An open panel is removed first, so there is never a second one. The other side popups are
    // closed before the new panel is added.
    removePop();
    owner().actionDelegate(Action::CloseWindows, CloseMode::SidePopups);
    owner().actionDelegate(Action::BringToFront, kTag);
    expand_ = addPopup<BagViewExpand>(*this, kExpandZ, kNoTag, owner(), [this] { removePop(); });
}

void BagView::removePop() {
    expand_.remove();
}

// Changes from outside

void BagView::addItemToBag(int idrd) {
    for (const ItemPtr& item : player().bagItems) {
        if (idrd != 0 && item->idrd == idrd && item->itemLocation == Location::Bag) grid_->show(item);
    }
}

void BagView::removeItemFromBag(int idrd) {
    if (const ItemPtr item = grid_->getItemByIdrd(idrd)) grid_->forget(*item);
}

void BagView::addItemToBagCount(int idrd, int count) {
    if (const ItemPtr item = grid_->getItemByIdrd(idrd)) setIconCount(*grid_->iconOf(*item), count);
}

void BagView::updateMoney() {
    money_->setText(std::to_string(player().currentChar->money));
    gold_->setText(std::to_string(player().currentChar->gold));
}

bool BagView::checkJoinItem(const ItemObject& material, Vec2 point) {
    // The grid is searched before the hero's panel; equipment in the extra panel is not a target.
    ItemPtr target = grid_->itemAt(point);
    if (!target) target = heroPanel_->itemAt(point);
    if (!target || material.itemLocation != Location::Bag) return false;
    if (!game().isCharacterSealed() || !game().isSealed(material) || !game().isSealed(*target)) return false;

    const JoinOutcome outcome = joinMaterial(player(), game().random(), material, *target);
    // Payment comes before the message and the change, so a hero who cannot pay sees neither and
    // the target stays as it was.
    if (outcome.cost > 0 && !game().pay(WalletKind::Gold, outcome.cost)) return false;
    if (!outcome.message.empty()) game().openMessage(outcome.message);
    if (!outcome.joined) return false;
    *target = *outcome.joined;
    // The record is overwritten in place, so the pointer to it stays valid, and it is sealed again
    // with its new contents.
    game().reseal(*target);
    return true;
}

// Dragging

ItemPtr BagView::setTouchBegin(Vec2 point) {
    if (ItemPtr item = grid_->itemAt(point)) return item;
    if (ItemPtr item = heroPanel_->itemAt(point)) return item;
    return expand_ ? expand_->slots().itemAt(point) : nullptr;
}

void BagView::updateItemTouchBegin(const ItemPtr& item) {
    // The shelf is found by the item's present place, so lifting and `resetTouch` match only while
    // the record has not been moved in between.
    if (ItemShelf* shelf = shelfOf(*item)) shelf->setLifted(*item, true);
}

void BagView::resetTouch(const ItemPtr& item) {
    if (ItemShelf* shelf = shelfOf(*item)) shelf->setLifted(*item, false);
}

std::optional<ItemPlace> BagView::setTouchEnd(const ItemPtr& item, Vec2 point) {
    if (const auto place = placeOnGrid(*item, point)) return place;
    if (const auto place = heroPanel_->setTouchEnd(*item, point)) return place;
    return expand_ ? expand_->slots().setTouchEnd(*item, point) : std::nullopt;
}

void BagView::addItemIn(const ItemPtr& item) {
    // The record may already name its new place, from which the old shelf cannot be told. The item
    // is therefore taken off every shelf before it is shown on the right one.
    removeTouch(item);
    if (ItemShelf* shelf = shelfOf(*item)) shelf->show(item);
    if (expand_) expand_->updateView();
}

void BagView::removeTouch(const ItemPtr& item) {
    grid_->forget(*item);
    heroPanel_->forget(*item);
    if (!expand_) return;
    expand_->slots().forget(*item);
    expand_->updateView();
}

bool BagView::getIsBuy(Vec2 point) const {
    // Both edges are excluded: with the panel open, x = 267 counts and x = 266 does not.
    return expand_ && point.x > kExpandLeft && point.x < kExpandRight;
}

ItemShelf* BagView::shelfOf(const ItemObject& item) const {
    if (item.itemLocation == Location::Bag) return grid_;
    // Any location other than the bag is treated as worn, and the cell alone then decides between
    // the two panels.
    if (item.cell < slot::kFirstExtra) return heroPanel_;
    return expand_ ? &expand_->slots() : nullptr;
}

/// The player's cells decide, not the icons: an edited item has no icon, but keeps its room.
std::optional<ItemPlace> BagView::placeOnGrid(const ItemObject& item, Vec2 point) const {
    const ItemObjectOpen* definition = player().itemOpens.find(item.itemId);
    const std::optional<int> cell = definition ? grid_->anchorAt(point, *definition) : std::nullopt;
    // Without a definition there is no cell either, so the first test also keeps the second from
    // dereferencing null.
    if (!cell || !isSealed(*definition)) return std::nullopt;

    // The check works on a copy in which the item's own cells are freed. An item two cells wide
    // can thus move one cell sideways, onto the half that it covers now, while the player's cells
    // stay unchanged.
    auto taken = player().bagCells;
    if (item.itemLocation == Location::Bag) {
        // A drop on its own cell is no move, so no place is returned.
        if (item.cell == *cell) return std::nullopt;
        kBagGrid.mark(taken, item.cell, *definition, false);
    }
    if (!kBagGrid.fits(taken, *cell, *definition)) return std::nullopt;
    return ItemPlace{Location::Bag, *cell};
}

}  // namespace velor
