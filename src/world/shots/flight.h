#pragma once

#include <cstddef>

#include "world/shots/projectiles.h"
#include "world/world.h"

namespace velor {

/// What has become of a record in this frame.
enum class Fate { Flies, Spent };

/// Gives each record of a list its frame, and removes the spent ones. The list may grow meanwhile, or be emptied by a
/// map change. True when the visit is over.
template <class Record, class Step>
bool flyAll(World& world, Projectiles::List<Record>& list, Step step) {
    const auto visit = world.visit();
    for (std::size_t index = 0; index < list.size();) {
        const std::shared_ptr<Record> record = list[index];
        const Fate fate = step(*record);
        if (visit.over()) return true;
        if (fate == Fate::Spent) {
            record->removeFromParent();
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            ++index;
        }
    }
    return false;
}

}  // namespace velor
