/*
 * Follows a finger from its press on an item to a drag or a tap. The press keeps the window, the
 * item and the point; pull() makes a drag of it beyond the threshold, and tap() uses it up
 * otherwise. Both ask the window again through itemOf(), since the item may have changed hands in
 * between. There is one drag at a time, and both ways of ending it go through release().
 */
#include "scene/input/item_drag.h"

#include <array>
#include <utility>

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/player_class.h"
#include "engine/nodes/sprite.h"
#include "engine/strings.h"
#include "scene/city.h"
#include "scene/input/item_drop.h"
#include "scene/windows/window_stack.h"
#include "views/item_window.h"

namespace velor {
namespace {

constexpr float kDragThreshold = 7;
constexpr int kDragSpriteZ = 3000;

/// The windows that items are dragged from, in the order in which they are asked.
constexpr std::array kSources{WindowTag::Bag,           WindowTag::Pet,         WindowTag::Chest, WindowTag::Smith,
                              WindowTag::EventExchange, WindowTag::LuckySticks, WindowTag::HandIn};

/// Where the card looks for the rest of a set, or for a recipe's materials.
const ItemList& companionsOf(const PlayerClass& player, const ItemObject& item, const ItemObjectOpen& definition) {
    // Kinds are compared by their order in the enum: those after LastWearable are not worn, so
    // their companions are looked for in the bag.
    if (definition.kind > ItemKind::LastWearable) return player.bagItems;
    return item.itemLocation == Location::WornByPet ? player.petItems : player.wornItems;
}

}  // namespace

void putBack(city& scene, const DraggedItem& dragged) {
    if (auto* window = scene.windows().find<ItemWindow>(dragged.source)) window->resetTouch(dragged.item);
}

bool ItemDrag::press(Vec2 point) {
    press_.reset();
    auto* shop = scene_.windows().find<ItemWindow>(WindowTag::Shop);
    // This runs on each press, wherever it lands, before a source window can end the search.
    if (shop) shop->removeBuy(point);
    for (const WindowTag source : kSources) {
        auto* window = scene_.windows().find<ItemWindow>(source);
        if (ItemPtr item = window ? window->setTouchBegin(point) : nullptr) {
            press_ = Press{source, std::move(item), point};
            return true;
        }
    }
    // The shop's stock is never dragged: the shop answers with its buy popup.
    if (shop) shop->setTouchBegin(point);
    // False even when the shop has reacted, so the caller still has to check whether a window
    // covers the point.
    return false;
}

void ItemDrag::pull(Vec2 point) {
    if (!press_ || glm::distance(point, press_->at) <= kDragThreshold) return;
    // The press is used up before it is checked. One that fails below can become neither a drag
    // nor a tap later.
    const Press press = *std::exchange(press_, std::nullopt);
    const ItemPtr item = itemOf(press);
    const ItemObjectOpen* definition = item ? scene_.player().itemOpens.find(item->itemId) : nullptr;
    if (!definition || dragged_) return;

    // The lookup cannot come back null here, because itemOf() returns an item only if it has found
    // this same window.
    scene_.windows().find<ItemWindow>(press.source)->updateItemTouchBegin(item);
    dragSprite_ =
        scene_.add<Sprite>({.at = press.at, .z = kDragSpriteZ}, formatText("itemicon%d.png", definition->icon));
    dragged_ = DraggedItem{press.source, item};
}

void ItemDrag::tap(Vec2 point) {
    const std::optional<Press> press = std::exchange(press_, std::nullopt);
    const ItemPtr item = press ? itemOf(*press) : nullptr;
    const PlayerClass& player = scene_.player();
    if (const ItemObjectOpen* definition = item ? player.itemOpens.find(item->itemId) : nullptr) {
        scene_.viewItem(item, true, point, companionsOf(player, *item, *definition));
    }
}

void ItemDrag::moveTo(Vec2 point) {
    if (dragSprite_) dragSprite_->setPosition(point);
}

void ItemDrag::drop(Vec2 point, bool firstFinger) {
    // The drag is over before the item is offered to a window, so whatever the drop sets off finds
    // isDragging() false.
    if (const auto dragged = release()) removeItemMove(scene_, *dragged, point, firstFinger);
}

void ItemDrag::cancel() {
    if (const auto dragged = release()) putBack(scene_, *dragged);
}

ItemPtr ItemDrag::itemOf(const Press& press) const {
    auto* window = scene_.windows().find<ItemWindow>(press.source);
    // Asks for the item at the point of the press, not where the finger is now. Another item
    // there, or none, fails the comparison.
    const bool isStillThere = window && window->setTouchBegin(press.at) == press.item;
    return isStillThere && scene_.game().isSealed(*press.item) ? press.item : nullptr;
}

std::optional<DraggedItem> ItemDrag::release() {
    dragSprite_.remove();
    // The exchange leaves the optional empty. Merely moving out of it would leave it engaged, and
    // isDragging() would stay true.
    return std::exchange(dragged_, std::nullopt);
}

}  // namespace velor
