// How loot gets into the bag.
#pragma once

#include "core/records/item_object.h"

namespace velor {

class World;
struct ItemObjectOpen;

/// Adds the item to a stack, or gives it free cells, and tells the player. False when there is no room for it.
bool stowItem(World& world, const ItemPtr& item, const ItemObjectOpen& definition);

enum class AutoPick {
    Left,  ///< It is to go on the map.
    Taken,
    BagFull,  ///< Auto-play has used the third button, to go and sell; the item is lost.
};

/// A new item, in the bag if it has room for one, else in no list, for the caller to finish and lay on the map.
struct NewItem {
    ItemPtr item;  ///< Null when the definition is missing or edited.
    bool inBag = false;
};
NewItem newItemForBagOrGround(World& world, int itemId, ItemRequest request = {});

/// Offers a new drop to auto-play.
AutoPick autoItem(World& world, const ItemPtr& item, const ItemObjectOpen& definition);

}  // namespace velor
