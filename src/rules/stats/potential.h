// Potential points ("tiềm năng"), which the player spends on the four attributes.
#pragma once

namespace velor {

struct HeroObject;

/// The points that so many rebirths have given in all.
int rebirthPoints(int resets);
/// All that the hero has to spend, from levels and rebirths.
int potentialBudget(const HeroObject& hero);
/// Negative when more are spent than the budget allows.
int unspentPotential(const HeroObject& hero);
/// Spent points plus those from the class, items and meridians; `index` is one of `attribute`.
int attributeTotal(const HeroObject& hero, int index);

/// Turns the attributes into stats, each class in its own way. A hero that has overspent loses all spent points.
void updateTiemnang(HeroObject& hero);

}  // namespace velor
