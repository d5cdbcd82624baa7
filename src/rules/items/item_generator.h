#pragma once

#include "core/records/item_object.h"

namespace velor {

class Random;
struct PlayerClass;

/// Makes an item for the character in play, seals it and, unless the request says otherwise, puts it into the bag.
/// Null when the definition is missing or edited, when the bag has no room, or when no free `idrd` is found.
ItemPtr newItem(PlayerClass& player, Random& random, int itemId, ItemRequest request = {});

/// A new item, in the bag if it has room for one, else in no list, for the caller to finish and lay on the map.
struct NewItem {
    ItemPtr item;  ///< Null when the definition is missing or edited.
    bool inBag = false;
};
NewItem newItemForBagOrGround(PlayerClass& player, Random& random, int itemId, ItemRequest request = {});

/// Draws the item's `idrd` again, up to `tries` times, while another item of `others` has it; then re-seals the item.
void updateIdrd(const PlayerClass& player, Random& random, int tries, ItemObject& item, const ItemList& others);

}  // namespace velor
