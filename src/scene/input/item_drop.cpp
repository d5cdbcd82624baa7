/*
 * Settles where a released item ends up. Once the item has proved to be still the player's, the
 * open windows are asked in a fixed order: one that names a place receives it through deliver(),
 * and the bag may instead use it up on another item. Let go outside the windows, it may be thrown
 * on the map. A refusal sends it back to its source, but if the scene is left on the way the drop
 * counts as settled and no window is touched again.
 */
#include "scene/input/item_drop.h"

#include <algorithm>
#include <array>

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/sounds.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "scene/city.h"
#include "scene/hero/hero_state.h"
#include "scene/input/item_throw.h"
#include "scene/windows/window_stack.h"
#include "views/inventory/bag_view.h"
#include "world/combat/combat_numbers.h"
#include "world/world.h"

namespace velor {
namespace {

/// Where windows overlap, the first of these that accepts an item takes it.
constexpr std::array kTargets{WindowTag::Bag,           WindowTag::Pet,         WindowTag::Chest, WindowTag::Smith,
                              WindowTag::EventExchange, WindowTag::LuckySticks, WindowTag::Shop,  WindowTag::HandIn};

/// Null for a chest, whose window has the list, and for what was sold.
ItemList* listOf(PlayerClass& player, Location location) {
    if (isChest(location) || location == kSold.location) return nullptr;
    if (location == Location::WornByHero) return &player.wornItems;
    return location == Location::WornByPet ? &player.petItems : &player.bagItems;
}

/// False when the item was used up or edited while the finger held it.
bool isStillOwned(city& scene, const ItemPtr& item) {
    const ItemList* list = listOf(scene.player(), item->itemLocation);
    // An item without a list, such as one in a chest, cannot be searched for here, so the seal
    // alone decides.
    return (!list || std::ranges::count(*list, item) > 0) && scene.game().isSealed(*item);
}

void moveItem(city& scene, const ItemPtr& item, ItemPlace place) {
    GameplayDelegate& game = scene.game();
    ItemList* from = listOf(scene.player(), item->itemLocation);
    ItemList* to = listOf(scene.player(), place.location);

    // The bag's boxes are updated once while the item still has its old place and once when it has
    // the new one, so the assignments must stay between the two calls. A move inside the bag makes
    // both.
    if (item->itemLocation == Location::Bag) game.updateBox(*item, false);
    item->itemLocation = place.location;
    item->cell = place.cell;
    if (place.location == Location::Bag) game.updateBox(*item, true);

    // Equal lists need no transfer. That covers a new cell in the same container, and also a move
    // between chests, where both pointers are null.
    if (from == to) return;
    // The dragged item holds its own pointer, so erasing the list's entry does not destroy the
    // object that is used below.
    if (from) std::erase(*from, item);
    if (!to) return;
    // Runs before the item joins, so the list passed in holds only the other items.
    game.updateIdrd(kIdrdTries, *item, *to);
    to->push_back(item);
}

void refreshConsumables(city& scene, const ItemObject& item) {
    const ItemObjectOpen* definition = scene.player().itemOpens.find(item.itemId);
    if (definition->kind == ItemKind::Consumable) scene.actionDelegate(Action::RefreshRing, RingPart::Consumables);
}

/// A chest saves as soon as it hears of the move, and a recomputation may leave the world, which saves too. So the
/// item lies in exactly one list before either begins.
void deliver(city& scene, const DraggedItem& dragged, ItemWindow& target, ItemPlace place) {
    const ItemPtr& item = dragged.item;
    // Read now, because moveItem() overwrites the location and the steps below depend on where the
    // item came from.
    const Location from = item->itemLocation;
    const bool changesHero = isOneOf(Location::WornByHero, from, place.location);
    const bool changesPet = isOneOf(Location::WornByPet, from, place.location);

    moveItem(scene, item, place);
    if (changesHero || changesPet) updateTaiphu(scene);
    auto* source = scene.windows().find<ItemWindow>(dragged.source);
    // A move within one window skips the removal, since that window places the item again itself.
    // A sold item is removed from its source but added nowhere.
    if (source && source != &target) source->removeTouch(item);
    if (place != kSold) target.addItemIn(item);

    if (from == Location::WornByHero && item->itemId == item::kPet) {
        scene.actionDelegate(Action::Pet, PetChoice::TakenOff);
    }
    if (changesHero) scene.updateHeroUpc(true);
    // The pet's values are also recomputed when the hero puts on or takes off the pet item itself,
    // although nothing that the pet wears has moved.
    if (changesPet || (changesHero && item->itemId == item::kPet)) scene.updatePetUpc();
    if (from != place.location) refreshConsumables(scene, *item);
    if (place == kSold) {
        scene.actionDelegate(Action::BagItemAdded);
        scene.actionDelegate(Action::SaveAll);
    }
}

bool join(city& scene, BagView& bag, const ItemPtr& material, Vec2 point) {
    if (!bag.checkJoinItem(*material, point)) return false;
    scene.game().openSound(sound::kPowerUp);
    scene.world().removeFromBag(material);
    addUpItemView(scene, point);
    return true;
}

bool throwAway(city& scene, const ItemPtr& item, Vec2 point, bool firstFinger) {
    // Comes before the other conditions, so the message appears whichever finger was lifted and
    // wherever the item lay.
    if (item->noRequirements) {
        scene.game().openMessage(
            scene.player().inLanguage("[HT]Trang bị không thể vứt bỏ. Chỉ có thể bán trong cửa hàng.",
                                      "[HT]Equipment cannot be thrown away. Can only be sold in stores."));
        return false;
    }
    if (!firstFinger || item->itemLocation != Location::Bag) return false;
    World& world = scene.world();
    // The item leaves the bag before it falls, so it is never in the bag and on the map at once.
    world.removeFromBag(item);
    throwItem(world, item, world.map.toMap(point));
    refreshConsumables(scene, *item);
    return true;
}

/// False when the item is to go back.
bool resolveDrop(city& scene, const DraggedItem& dragged, Vec2 point, bool firstFinger) {
    const WindowStack& windows = scene.windows();
    bool isOutside = true;
    for (const WindowTag tag : kTargets) {
        auto* window = windows.find<ItemWindow>(tag);
        if (!window) continue;
        // Noted before the window answers: an item refused by the window it was dropped on goes
        // back and does not fall to the ground behind it.
        if (windows.find<Node>(tag)->boundingBox().contains(point) || window->getIsBuy(point)) isOutside = false;

        const std::optional<ItemPlace> place = window->setTouchEnd(dragged.item, point);
        // The answer itself can end the scene. True then keeps the caller from putting the item
        // back into a window.
        if (scene.hasLeft()) return true;
        if (place) {
            deliver(scene, dragged, *window, *place);
            return true;
        }
        auto* bag = windows.find<BagView>(tag);
        // Joining is tried only after the bag has named no place for the item.
        if ((bag && join(scene, *bag, dragged.item, point)) || scene.hasLeft()) return true;
    }
    return isOutside && throwAway(scene, dragged.item, point, firstFinger);
}

}  // namespace

void removeItemMove(city& scene, const DraggedItem& dragged, Vec2 point, bool firstFinger) {
    // The order matters: an item that is no longer owned is not offered to any window.
    if (!isStillOwned(scene, dragged.item) || !resolveDrop(scene, dragged, point, firstFinger)) putBack(scene, dragged);
}

}  // namespace velor
