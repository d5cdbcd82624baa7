#pragma once

#include <array>

#include "core/ids/heroes.h"

namespace velor {

struct HeroObject;
struct ItemObject;
struct ItemObjectOpen;

/// The classes that an item's `classDigits` names, in the order written; None fills the rest.
std::array<HeroClass, 3> classesOf(int classDigits);
bool admitsClass(const ItemObjectOpen& definition, HeroClass heroClass);

/// The master tier that wearing it takes; 0 for most items.
int requiredTier(const ItemObjectOpen& definition);

/// Whether the hero may wear or use the item.
bool checkValid(const HeroObject& hero, const ItemObjectOpen& definition, const ItemObject& item);

}  // namespace velor
