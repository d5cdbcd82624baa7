// Short-lived signs: damage numbers, the flash of an upgrade and the map's banner.
#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace velor {

class Node;
class World;

enum class NumberColour { Plain, Red, Blue, Green };

/// A number that pops up above a point of the map; below 1 it reads as a miss.
void addHpView(World& world, int value, NumberColour colour, Vec2 position);

/// The flash over an item that has just been upgraded.
void addUpItemView(Node& parent, Vec2 position);

/// The banner that names the map on arrival.
void addMapView(Node& parent, std::string_view mapName);

}  // namespace velor
