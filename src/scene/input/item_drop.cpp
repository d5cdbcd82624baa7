#include "scene/input/item_drop.h"

namespace velor {

void removeItemMove(city& scene, const DraggedItem& dragged, Vec2 /*point*/, bool /*firstFinger*/) {
    // PENDING(drop resolution): ask windows().find<ItemWindow>(tag) in the order of drops, and throw away;
    // updateTaiphu.
    putBack(scene, dragged);
}

}  // namespace velor
