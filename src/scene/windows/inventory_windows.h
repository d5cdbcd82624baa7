// Opens the bag and the storage chests, and answers their action codes.
#pragma once

#include <utility>

#include "core/ids/locations.h"
#include "scene/city.h"
#include "scene/windows/window_stack.h"

namespace velor {

void cityBagCallback(city& scene);
/// Opens one of the character's own chests, with the bag beside it.
void openCube(city& scene, Location kind);

bool inventoryAction(city& scene, Action code, int a, int b);

/// Opens a window that trades items with the bag, and the bag beside it.
template <class Window, class... Arguments>
void openBesideBag(city& scene, Arguments&&... arguments) {
    if (scene.windows().open<Window>(std::forward<Arguments>(arguments)...)) cityBagCallback(scene);
}

}  // namespace velor
