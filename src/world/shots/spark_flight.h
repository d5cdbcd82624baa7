#pragma once

namespace velor {

class World;

/// One frame of the marks on the ground and of every side's sparks, which lay their statuses on whom they touch.
void flySparks(World& world);

}  // namespace velor
