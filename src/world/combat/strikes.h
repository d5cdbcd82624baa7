// One blow that has reached its victim, from the damage roll to the death.
#pragma once

#include <string_view>

#include "world/shots/fire_object.h"

namespace velor {

class MonterObject;
class World;
struct PlayerClass;

enum class StrikeResult {
    Missed,
    Wounded,
    Killed,  ///< The victim may be out of its list.
    Stop,    ///< The attack ends here: the attacker or the hero has fallen, or the visit is over.
};

/// The hero's blow on an enemy. `marker` is logged if the damage has been tampered with.
StrikeResult strikeEnemy(World& world, MonterObject& enemy, const Blow& blow, std::string_view marker);

struct ActorStrike {
    StrikeResult result = StrikeResult::Missed;
    bool attackerFell = false;  ///< To reflection. That ends a blast, but not a shot in flight.
};

/// A monster's or an ally's blow on another.
ActorStrike strikeActor(World& world, MonterObject& target, const Blow& blow, const Striker& striker);

/// An enemy's blow on the hero, whose number shows at `where`. `marker` is logged if the hero then cannot be revived.
StrikeResult strikeHero(World& world, const Blow& blow, const Striker& striker, Vec2 where, std::string_view marker);

/// Around the enemies' blows on the hero: afterwards the passive skills answer, once for them all.
void forgetWounds(PlayerClass& player);
void answerWounds(World& world);

}  // namespace velor
