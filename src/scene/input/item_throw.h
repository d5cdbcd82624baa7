#pragma once

#include "core/records/item_object.h"
#include "engine/geometry.h"

namespace velor {

class World;

/// Lets an item that has left the bag fall at a point of the map. A summoning item is used up there, if it can work.
void throwItem(World& world, const ItemPtr& item, Vec2 spot);

}  // namespace velor
