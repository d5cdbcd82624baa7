#pragma once

namespace velor {

class World;

/// One frame of every shot: the enemies', the allies', then the hero's. Each moves, hits what it touches and bursts,
/// and the hero's passive skills answer.
void flyShots(World& world);

}  // namespace velor
