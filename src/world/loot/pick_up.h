// How loot gets into the bag.
#pragma once

#include "core/records/item_object.h"
#include "engine/geometry.h"
#include "rules/items/item_generator.h"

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

/// The item generator's `newItemForBagOrGround`, for the character in play.
NewItem newItemForBagOrGround(World& world, int itemId, ItemRequest request = {});
/// Tells the bag window and the chat of a new item that is in the bag, or else lays it on the map at `where`.
void placeNewItem(World& world, const NewItem& made, Vec2 where);

/// Offers a new drop to auto-play.
AutoPick autoItem(World& world, const ItemPtr& item, const ItemObjectOpen& definition);

}  // namespace velor
