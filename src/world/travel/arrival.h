// The steps that entering the world and changing the map have in common.
#pragma once

#include <optional>

#include "engine/geometry.h"

namespace velor {

class MapClass;
class World;
struct StoredActor;

/// It rains in a town half of the time, and nowhere else.
void updateRain(World& world);

/// Where a hero arrives who comes by way of that NPC; none if the map lacks it.
std::optional<Vec2> placeBeside(const MapClass& map, int npcId);

/// Puts the hero on the map with all that it wears, and points the camera at it.
void placeHero(World& world, Vec2 where);

/// Puts back the monsters of the map's file, or those of them that are wanted.
void restoreMonsters(World& world, bool (*isWanted)(const World&, const StoredActor&) = nullptr);

}  // namespace velor
