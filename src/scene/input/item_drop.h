// Where a dragged item goes when the finger lets go of it.
#pragma once

#include "scene/input/item_drag.h"

namespace velor {

/// Offers the item to the open windows, throws it away, or puts it back. Only the first finger may throw it away.
void removeItemMove(city& scene, const DraggedItem& dragged, Vec2 point, bool firstFinger);

}  // namespace velor
