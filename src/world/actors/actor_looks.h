// What a monster or an ally wears and carries.
#pragma once

#include <string>

namespace velor {

class MonterObject;
class Random;
struct MonterObjectOpen;
struct PlayerClass;

/// The HP bar over its figure, with its name and the ring of a boss or an elite.
void addNamePlate(MonterObject& actor, const MonterObjectOpen& definition, const PlayerClass& player);

std::string nameWithLevel(const std::string& name, int level, const PlayerClass& player);

// Both are for the figures of the hero classes, and do nothing for any other.

void addClassAura(MonterObject& actor);
/// Arms it with a random weapon of its class.
void updateWeporn(MonterObject& actor, Random& random);

}  // namespace velor
