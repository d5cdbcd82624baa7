// The touches that no button has taken: they drag items, steer or walk the hero, and tap things on the map.
#pragma once

#include "engine/touch.h"

namespace velor {

class city;

void touchBegan(city& scene, const Touch& touch);
void touchMoved(city& scene, const Touch& touch);
/// `alone`: no other finger was lifted in the same event.
void touchEnded(city& scene, const Touch& touch, bool alone);
/// The device has taken the touch away, as it does when the game goes to the background.
void touchCancelled(city& scene, const Touch& touch);

}  // namespace velor
