// Turning the device's clock back leads to prison.
#pragma once

#include "engine/clock.h"

namespace velor {

class World;
struct CharObject;

/// By how many seconds the clock is behind the time at which the character was last seen; 0 within the margin.
UnixTime clockRollback(const CharObject& character, UnixTime now);

/// Moves the hero there, for a time that grows with the rollback, and says why.
void sendToPrison(World& world, UnixTime rollback);
void showPrisonNotice(World& world);

}  // namespace velor
