#pragma once

namespace velor {

class World;
struct ActorStats;

/// The rare item of a boss or a champion; 0 for none. The best ones are paced: giving one moves a mark in the character
/// that must be passed before the next. Also notes the fall of the world boss.
int rollRareItem(World& world, const ActorStats& victim);

}  // namespace velor
