#pragma once

#include <cstddef>
#include <vector>

namespace velor {

class MonterObject;

/// Calls `step` for each actor of a list that its own steps may shorten or lengthen. Stops, and gives true, as soon as
/// a step gives true.
template <class Step>
bool walkUntil(const std::vector<MonterObject*>& actors, Step step) {
    for (std::size_t index = 0; index < actors.size();) {
        MonterObject* actor = actors[index];
        if (step(*actor)) return true;
        if (index < actors.size() && actors[index] == actor) ++index;
    }
    return false;
}

}  // namespace velor
