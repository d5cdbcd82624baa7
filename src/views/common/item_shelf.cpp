/*
 * Pairs each shown item with its icon in a list of entries, while the icons themselves hang in the
 * node tree as children. Entries hold plain pointers to icons and definitions, so adding and
 * removing have to change list and tree together. Derived classes lay out the boxes and place each
 * icon through makeIcon. Touches are found by carrying the design point back into the shelf's own
 * coordinates.
 */
#include "views/common/item_shelf.h"

#include <algorithm>

#include "core/game_layer.h"
#include "core/player_class.h"
#include "core/widgets/bag_objects.h"
#include "save/check_values.h"

namespace velor {
namespace {

constexpr int kIconZ = 100;

}  // namespace

// The old icon goes even if no new one can be made, as for an unknown item id or a cell outside
// the shelf.
void ItemShelf::show(const ItemPtr& item) {
    forget(*item);
    const ItemObjectOpen* definition = player_.itemOpens.find(item->itemId);
    if (auto icon = definition ? makeIcon(*item, *definition) : nullptr) {
        addEntry(item, *definition, item->cell, std::move(icon));
    }
}

void ItemShelf::showAll(const ItemList& items, Location location) {
    for (const ItemPtr& item : items) {
        if (item->itemLocation == location && isSealed(*item, *player_.currentChar)) show(item);
    }
}

void ItemShelf::forget(const ItemObject& item) {
    BagItemObject* icon = iconOf(item);
    if (!icon) return;
    // The tree may hold the last reference to the icon, so from here on only the pointer's value
    // is compared.
    icon->removeFromParent();
    std::erase_if(iconList_, [icon](const Entry& entry) { return entry.icon == icon; });
}

void ItemShelf::clear() {
    for (const Entry& entry : iconList_) entry.icon->removeFromParent();
    iconList_.clear();
}

void ItemShelf::setLifted(const ItemObject& item, bool lifted) {
    if (BagItemObject* icon = iconOf(item)) icon->setVisible(!lifted);
}

bool ItemShelf::hasLifted() const {
    return std::ranges::any_of(iconList_, [](const Entry& entry) { return !entry.icon->visible(); });
}

ItemPtr ItemShelf::itemAt(Vec2 point) const {
    const Entry* entry = entryAt(point);
    return entry ? entry->item : nullptr;
}

ItemPtr ItemShelf::getItemByIdrd(int idrd) const {
    for (const Entry& entry : iconList_) {
        if (entry.item && entry.item->idrd == idrd) return entry.item;
    }
    return nullptr;
}

BagItemObject* ItemShelf::iconOf(const ItemObject& item) const {
    for (const Entry& entry : iconList_) {
        // Compares identity, not idrd: an equal copy of the item is not found, and a definition on
        // show, whose item is null, never matches.
        if (entry.item.get() == &item) return entry.icon;
    }
    return nullptr;
}

std::optional<int> ItemShelf::boxAt(Vec2 point) const {
    const Vec2 local = designTransform().inverse().apply(point);
    for (const BagBoxObject* candidate : boxes_) {
        if (candidate->boundingBox().contains(local)) return candidate->cellKind;
    }
    return std::nullopt;
}

BagBoxObject& ItemShelf::addBox(Vec2 at, std::string_view frameName, Vec2 size) {
    // The number is taken before the push, so the first box gets 0 and the index matches its place
    // in boxes_.
    auto& made = add<BagBoxObject>({.at = at}, frameName, static_cast<int>(boxes_.size()));
    made.setSize(size);
    boxes_.push_back(&made);
    return made;
}

void ItemShelf::addEntry(ItemPtr item, const ItemObjectOpen& definition, int cell,
                         std::shared_ptr<BagItemObject> icon) {
    // The plain pointer is read before the icon is moved into the tree on the next line.
    iconList_.push_back({std::move(item), &definition, cell, icon.get()});
    addChild(std::move(icon), kIconZ);
}

const ItemShelf::Entry* ItemShelf::entryAt(Vec2 point) const {
    const Vec2 local = designTransform().inverse().apply(point);
    for (const Entry& entry : iconList_) {
        if (entry.icon->boundingBox().contains(local)) return &entry;
    }
    return nullptr;
}

// Stops below the GameLayer, whose own coordinates are the design points. For a shelf at (10, 20)
// in a window at (100, 50), both unscaled, the local point (5, 5) becomes (115, 75).
Affine ItemShelf::designTransform() const {
    Affine toScreen;
    for (const Node* node = this; node && !dynamic_cast<const GameLayer*>(node); node = node->parent()) {
        toScreen = node->transform() * toScreen;
    }
    return toScreen;
}

}  // namespace velor
