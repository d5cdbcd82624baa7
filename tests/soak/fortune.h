// What would take a player weeks to earn, handed out at once and within the bounds of the game's own checks.
#pragma once

#include "core/records/item_object.h"

namespace velor {

class city;
class Random;

/// Fills the wallet, gives rebirths and a master tier, and brings the hero to the brink of the next level.
void enrich(city& scene, Random& random);
/// Spends the potential, unlocks and raises skills, and puts attacks and supports on the ring.
void educate(city& scene, Random& random);
/// Puts something into each main slot, with a mount and a pet.
void dress(city& scene, Random& random);

/// Takes about half of the items out of the bag, and puts in others of any kind. No window may be open.
void restock(city& scene, Random& random);
/// Leaves the bag with only these, or as many as fit. No window may be open.
void repack(city& scene, const ItemList& items);

}  // namespace velor
