// The escort: a traveller walks a fixed route, and bandits wait at each waypoint. The route is in `mapValues` (the
// number of waypoints, then their x and y), and the index of the next waypoint in `mapKillCount`.
#pragma once

namespace velor {

class MonterObject;
class World;
struct PlayerClass;

/// Turns the traveller NPC into an ally and sends him off.
void startEscort(World& world);
/// One frame of his walk, in place of the allies' AI. At the route's end he leaves `allies`.
void updateEscort(World& world, MonterObject& traveller);
/// Whether he has reached the last waypoint.
bool isEscortComplete(const PlayerClass& player);

}  // namespace velor
