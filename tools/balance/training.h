// How the bot spends its points and its skill books.
#pragma once

#include <vector>

namespace velor {

class city;
struct PlayerClass;
struct SkillObjectOpen;

using Skills = std::vector<const SkillObjectOpen*>;

/// The attacks of the hero's class, from the first to the last that it learns.
Skills attacksOfClass(const PlayerClass& player);

/// Spends all potential and skill points, reads the books in the bag, and lays out the ring.
void train(city& scene);

/// Puts the skills on the ring, from the main button on, and has auto-play close in as far as they need.
void layOutRing(city& scene, const Skills& skills);

/// The books in the bag, less the skills that wait for one.
int spareBooks(const PlayerClass& player);

}  // namespace velor
