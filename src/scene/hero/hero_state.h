// Changes of the hero's stats, with all on the screen that has to follow them.
#pragma once

#include "core/records/item_object.h"

namespace velor {

class city;

void recomputeHero(city& scene, bool rebuildSkills);
void recomputePet(city& scene);
/// Recomputes the hero's wealth score ("tài phú") after a change of what is worn.
void updateTaiphu(city& scene);

/// Uses one of a stack of consumables in the bag.
void consumeOne(city& scene, ItemPtr item);

/// The level of the blessing that a decree gives for its count of kills on a map.
int decreeLevel(int kills);
/// Applies or ends the blessing that the worn decree ("thánh chỉ") gives on the current map.
void updateThanhchi240(city& scene);

}  // namespace velor
