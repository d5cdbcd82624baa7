/*
 * Lets items be dragged onto, around and off a window's grid while they stay in the player's bag
 * list, told apart by location and cell. A drag goes from setTouchBegin through
 * updateItemTouchBegin to setTouchEnd, which merely answers where the item may land and moves
 * nothing itself. Grid and work button are both optional, so the methods test them before use. The
 * drag calls that change the panel end in updateCheck, while the helpers for derived panels leave
 * that call to the panel.
 */
#include "views/common/work_panel.h"

#include <algorithm>
#include <iterator>

#include "core/definitions/static_checks.h"
#include "core/gameplay_delegate.h"
#include "core/player_class.h"
#include "core/widgets/bag_objects.h"
#include "engine/numbers.h"

namespace velor {
namespace {

constexpr int kGridZ = 20;

}  // namespace

ItemPtr WorkPanel::setTouchBegin(Vec2 point) {
    return grid_ ? grid_->itemAt(point) : nullptr;
}

void WorkPanel::updateItemTouchBegin(const ItemPtr& item) {
    if (grid_) grid_->setLifted(*item, true);
    if (workButton_) workButton_->setEnabled(false);
}

void WorkPanel::resetTouch(const ItemPtr& item) {
    if (grid_) grid_->setLifted(*item, false);
    updateCheck();
}

// An item from elsewhere is put to accepts only once the point is known to lie on a cell, because
// accepts may show a toast. An item already on this panel skips that question, since it is just
// changing cells.
std::optional<ItemPlace> WorkPanel::setTouchEnd(const ItemPtr& item, Vec2 point) {
    const ItemObjectOpen* definition = player().itemOpens.find(item->itemId);
    if (!definition || !grid_ || !grid_->boxAt(point)) return std::nullopt;
    if (item->itemLocation != location_ && !accepts(*item, *definition)) return std::nullopt;
    const std::optional<int> cell = grid_->dropCell(*item, point);
    if (!cell) return std::nullopt;
    return ItemPlace{location_, *cell};
}

void WorkPanel::addItemIn(const ItemPtr& item) {
    if (grid_) grid_->show(item);
    updateCheck();
}

void WorkPanel::removeTouch(const ItemPtr& item) {
    if (grid_) grid_->forget(*item);
    updateCheck();
}

void WorkPanel::updateCheck() {
    // Asked even when there is no button, so checkItem also runs for a panel that uses it to
    // refresh its own display.
    const bool isReady = checkItem();
    if (workButton_) workButton_->setEnabled(isReady && !(grid_ && grid_->hasLifted()));
}

void WorkPanel::addGrid(Grid shape, Vec2 firstCell) {
    grid_ = body().add<ItemGrid>({.z = kGridZ}, player(), shape, firstCell);
    for (const ItemPtr& item : panelItems()) {
        // An item whose seal fails is not drawn, but it stays in the bag's list.
        if (!game().isSealed(*item)) continue;
        const std::optional<int> cell = placeFor(*item, item->cell);
        if (!cell) continue;
        item->cell = *cell;
        grid_->show(item);
    }
}

std::optional<int> WorkPanel::placeFor(const ItemObject& item, int wanted) const {
    const ItemObjectOpen* definition = player().itemOpens.find(item.itemId);
    if (!grid_ || !definition) return std::nullopt;
    return grid_->fits(wanted, *definition) ? wanted : grid_->firstFit(*definition);
}

ItemList WorkPanel::panelItems() const {
    ItemList items;
    std::ranges::copy_if(player().bagItems, std::back_inserter(items),
                         [this](const ItemPtr& item) { return item->itemLocation == location_; });
    return items;
}

bool WorkPanel::arePanelItemsSealed() const {
    return std::ranges::all_of(panelItems(), [this](const ItemPtr& item) {
        const ItemObjectOpen* definition = player().itemOpens.find(item->itemId);
        return definition && isSealed(*definition) && game().isSealed(*item);
    });
}

void WorkPanel::adopt(const ItemPtr& item) {
    item->itemLocation = location_;
    game().updateIdrd(kIdrdTries, *item, player().bagItems);
    player().bagItems.push_back(item);
}

void WorkPanel::addItemDopho(const ItemPtr& item, int cell) {
    // Without a grid, a definition or free cells, placeFor gives nothing and the item keeps the
    // cell that was asked for.
    item->cell = placeFor(*item, cell).value_or(cell);
    adopt(item);
    updateVongsang0(item);
}

void WorkPanel::addToBag(const ItemPtr& item) {
    adopt(item);
    returnToBag(item);
}

// Taken by value, so the pointer compared by the erase stays valid even if the caller passed an
// element of that very list.
void WorkPanel::removeItemDopho(ItemPtr item) {
    if (grid_) grid_->forget(*item);
    std::erase(player().bagItems, item);
}

void WorkPanel::updateVongsang0(const ItemPtr& item) {
    if (!grid_) return;
    grid_->show(item);
    if (const BagItemObject* icon = grid_->iconOf(*item)) {
        const Vec2 at = grid_->toDesign(icon->position());
        owner().actionDelegate(Action::FlashAt, toInt(at.x), toInt(at.y));
    }
}

bool WorkPanel::returnToBag(const ItemPtr& item) {
    const ItemObjectOpen* definition = player().itemOpens.find(item->itemId);
    // Room is sought before anything changes, so a refusal leaves the item on the grid with its
    // old location and cell.
    const int cell = definition ? game().getBox(*definition) : bag::kNoRoom;
    if (cell == bag::kNoRoom) return false;

    if (grid_) grid_->forget(*item);
    item->itemLocation = Location::Bag;
    item->cell = cell;
    game().updateBox(*item, true);
    owner().actionDelegate(Action::BagItemAdded, item->idrd);
    return true;
}

void WorkPanel::returnAllToBag() {
    // panelItems returns a list of its own, so changing locations inside the loop does not disturb
    // the iteration.
    for (const ItemPtr& item : panelItems()) {
        if (!returnToBag(item)) break;
    }
}

void WorkPanel::onRemoved() {
    if (!owner().hasLeft()) returnAllToBag();
}

}  // namespace velor
