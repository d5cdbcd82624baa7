/*
 * Shows the items of one chest in a grid and writes the chest back whenever an item is put in or
 * taken out. openCube has to run first, since it sets the chest kind that loading, saving and drop
 * places go by. During a drag, setTouchEnd merely answers with a place; the list and the file
 * change in addItemIn and removeTouch.
 */
#include "views/inventory/cube_view.h"

#include <algorithm>

#include "core/definitions/static_checks.h"
#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "save/save_game.h"
#include "views/common/item_grid.h"

namespace velor {

CubeView::CubeView(ActionDelegate& owner) : WorldPopup(owner, kTag) {
    setSidePanel();
    addCloseButton([this] {
        closeInfo();
        close();
    });
    grid_ = &add<ItemGrid>({}, player(), Grid{8, 11}, Vec2{28, 420});
}

bool CubeView::openCube(Location kind) {
    chestKind_ = kind;
    addTitle(kind == Location::FirstChest ? Text::StorageChest : Text::ExtraChest);
    // On a refused file the grid stays empty, though the title has already been set.
    if (!loadItemIn()) return false;
    grid_->showAll(chestItems_, kind);
    return true;
}

// The loaded contents are either a refusal or a list of items. A refusal opens its message and
// leaves chestItems_ as it was.
bool CubeView::loadItemIn() {
    ChestContents contents = game().saves().loadChest(chestKind_);
    if (const auto* refusal = std::get_if<FileRefusal>(&contents)) {
        game().openMessage(refusal->message);
        return false;
    }
    chestItems_ = std::get<ItemList>(std::move(contents));
    return true;
}

void CubeView::saveItemIn() {
    game().saves().saveChest(chestKind_, chestItems_);
}

ItemPtr CubeView::setTouchBegin(Vec2 point) {
    return grid_->itemAt(point);
}

void CubeView::updateItemTouchBegin(const ItemPtr& item) {
    grid_->setLifted(*item, true);
}

void CubeView::resetTouch(const ItemPtr& item) {
    grid_->setLifted(*item, false);
}

std::optional<ItemPlace> CubeView::setTouchEnd(const ItemPtr& item, Vec2 point) {
    // A chest's own key would lock itself in.
    if (isOneOf(item->itemId, item::kPortableChest, item::kExtraChestKey)) return std::nullopt;
    const std::optional<int> cell = grid_->dropCell(*item, point);
    if (!cell || !isSealed(*player().itemOpens.find(item->itemId))) return std::nullopt;
    return ItemPlace{chestKind_, *cell};
}

void CubeView::addItemIn(const ItemPtr& item) {
    // An item that is already listed, as after a move within the chest, is neither added twice nor
    // passed to updateIdrd again. It is still shown and saved below.
    if (std::ranges::count(chestItems_, item) == 0) {
        // This runs before the item joins the list, so the list handed over holds just the other
        // items.
        game().updateIdrd(kIdrdTries, *item, chestItems_);
        chestItems_.push_back(item);
    }
    grid_->show(item);
    saveItemIn();
}

void CubeView::removeTouch(const ItemPtr& item) {
    grid_->forget(*item);
    std::erase(chestItems_, item);
    saveItemIn();
}

}  // namespace velor
