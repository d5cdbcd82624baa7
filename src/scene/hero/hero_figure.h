// What the hero's figure on the map wears and rides.
#pragma once

namespace velor {

class city;

/// Puts the wings, the weapons and the mount on a new figure.
void dressHero(city& scene);
void updateWing(city& scene);
void updateWeapons(city& scene);
/// Seats the hero on a mount of that kind, or on the ground for 0. The wings, the auras and the HUD follow.
void changeMountDelegate(city& scene, int mountKind);
/// Plays the arrival effect on the hero.
void flashHero(city& scene);

}  // namespace velor
