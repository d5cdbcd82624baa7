/*
 * Opens the bag and the chests, answers their choices and keeps an open bag view in step with
 * changes to its items. Chests are opened through openCube, which ends by opening the bag beside
 * them, and the bag in turn opens only after the character has been verified.
 */
#include "scene/windows/inventory_windows.h"

#include "core/ids/maps.h"
#include "core/player_class.h"
#include "scene/input/item_drag.h"
#include "scene/windows/hero_windows.h"
#include "scene/windows/npc_windows.h"
#include "views/inventory/bag_view.h"
#include "views/inventory/cube_view.h"
#include "world/world.h"

namespace velor {
namespace {

void bagAction(city& scene, BagChoice choice) {
    switch (choice) {
        case BagChoice::Close: scene.windows().dismiss(WindowTag::Bag); break;
        case BagChoice::GoldExchange: menuSilverCallback(scene); break;
        case BagChoice::PortableChest: openCube(scene, Location::ThirdChest); break;
        case BagChoice::Pet: openPet(scene); break;
    }
}

void refreshBag(city& scene, Action change, int idrd, int count) {
    auto* bag = scene.windows().find<BagView>();
    if (!bag) return;
    if (change == Action::BagItemAdded) {
        bag->addItemToBag(idrd);
    } else if (change == Action::BagItemCounted) {
        bag->addItemToBagCount(idrd, count);
    } else {
        // A drag of this very item has to end before the item leaves the view, or the drag would
        // go on with something no longer in the bag.
        if (scene.drag().getItemMove(idrd)) scene.drag().cancel();
        bag->removeItemFromBag(idrd);
    }
    bag->updateMoney();
}

}  // namespace

void cityBagCallback(city& scene) {
    if (!scene.verifyCharacter("kill 22", "....Check data (4)....")) return;
    scene.windows().open<BagView>();
}

void openCube(city& scene, Location kind) {
    // The shared chest is not opened here, and a chest that is already open stays as it is.
    if (!isChest(kind) || kind == Location::SharedChest || scene.windows().isOpen(WindowTag::Chest)) return;
    auto* chest = scene.windows().open<CubeView>();
    if (!chest) return;
    // A chest that cannot be opened ends the visit to the scene, unlike a window that merely fails
    // to appear.
    if (!chest->openCube(kind)) return scene.leave("kill 24");

    // Using the chest of a town makes it the hero's home. The third chest is carried in the bag.
    const MapClass& map = scene.world().map;
    if (kind != Location::ThirdChest && maptype::isTown(map.nodeType())) scene.character().savedMapId = map.id();
    cityBagCallback(scene);
}

bool inventoryAction(city& scene, Action code, int a, int b) {
    switch (code) {
        case Action::Bag: bagAction(scene, static_cast<BagChoice>(a)); break;
        case Action::Chest:
            // Other values count as answered but change nothing.
            if (a == 0) scene.windows().dismiss(WindowTag::Chest);
            break;
        case Action::BagItemAdded:
        case Action::BagItemRemoved:
        // The three codes share one handler, which tells them apart by the code passed on; the
        // count matters only for BagItemCounted.
        case Action::BagItemCounted: refreshBag(scene, code, a, b); break;
        default: return false;
    }
    return true;
}

}  // namespace velor
