// The shots of each skill. Monsters and allies use many of the hero's skills, some in a way of their own.
#pragma once

#include "core/ids/skills.h"
#include "world/shots/volley.h"

namespace velor {

/// Null for a type that shoots nothing, and for an area skill that only bursts.
const Pattern* heroPattern(SkillType type, int skillId);

/// The same for a monster or an ally.
const Pattern* actorPattern(SkillType type, int skillId);

/// The meteors that a boss calls down on its target; a turret's are fewer.
const Pattern& bossRain(bool ofTurret);

}  // namespace velor
