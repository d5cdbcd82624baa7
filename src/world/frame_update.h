#pragma once

namespace velor {

class World;

/// One step of the world: physics, the hero and the camera, everyone's next move, then all that flies. A step in which
/// the map changes or the world is left ends there.
void updateFrame(World& world, float seconds);

}  // namespace velor
