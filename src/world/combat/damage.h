// The damage ("sát thương") formulas: what a cast rolls, and how much of a blow lands.
#pragma once

#include "world/combat/combat_numbers.h"
#include "world/shots/fire_object.h"

namespace velor {

class Random;
struct HeroTotals;
struct PlayerClass;
struct SkillObjectOpen;

/// What a monster or an ally puts against a blow.
struct Defences {
    int evasion = 0;
    int defencePct = 0;
    bool burning = false;
};

/// A blow of the hero as it landed; 0 is a miss. The colour tells the kind of bonus.
struct HeroHit {
    int damage = 0;
    NumberColour colour = NumberColour::Plain;
};

/// The element of the skill's blows.
Element elementOf(const SkillObjectOpen& skill);

/// The blow of one cast of the hero.
Blow rollBlow(const HeroTotals& hero, const SkillObjectOpen& skill, int level, Random& random);

/// The hero hits an enemy. Every step is also applied to `player.bonusDamageTotal`, for the caller to compare.
HeroHit getSatthuong(PlayerClass& player, int damage, const Defences& target, Random& random);

/// An enemy hits the hero. Below 1 is a miss.
int getSatthuong2(const Blow& blow, const Striker& striker, const HeroTotals& hero, Random& random);

/// A monster or an ally hits another. Below 1 is a miss.
int getSatthuong3(const Blow& blow, const Striker& striker, const Defences& target, Random& random);

/// What comes back to a monster or an ally that dealt `damage` to someone who reflects.
int reflectedOnActor(int damage, int reflect, Random& random);

/// What comes back to the hero, who escapes it two times in three.
int reflectedOnHero(int damage, int reflect, const HeroTotals& hero, Random& random);

/// What a kill gives back of a maximum: an eighth for each eight points.
int regainedOnKill(int points, int maximum);

}  // namespace velor
