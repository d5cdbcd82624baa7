#pragma once

namespace velor {

class MonterObject;
class World;

/// Rewards the kill of an enemy that is still on the map: the map's rules, quests, experience, gold and drops. An
/// ally's kill is worth less. May change the map or leave the world.
void checkKillMonter(World& world, MonterObject& victim, bool byHero);

}  // namespace velor
