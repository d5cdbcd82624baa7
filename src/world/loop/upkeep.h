// What time does to the hero and to the other actors. Any of these may change the map or leave the world.
#pragma once

#include "world/map_class.h"

namespace velor {

class World;

// Every tick

/// Poison hurts, and a status whose time is up ends.
void tendHeroStatus(World& world);
/// Running tires; anything else refreshes.
void tendStamina(World& world);
void tendRest(World& world);
void tendRegeneration(World& world);
/// Each running potion gives a dose.
void tendPotions(World& world);
/// Regeneration, curses and statuses, with the deaths that they cause.
void tendActors(World& world, const ActorList& actors);

// Every second

/// Buffs and boosters run out, and auto-play renews them.
void tendSupportEffects(World& world);
/// The skills that fire on a timer.
void tendPassiveSkills(World& world);
/// Skills become ready again, and auto-play replaces a missing summon.
void tendSkillCooldowns(World& world);

}  // namespace velor
