// What the bot does in towns and windows. It spares itself the walk there.
#pragma once

namespace velor {

class city;

/// Switches auto-play on, with all its options but the boosters.
void startAutoPlay(city& scene);

/// Buys large potions up to auto-play's stock, and return scrolls, as far as the gold goes.
void buySupplies(city& scene);

void claimAchievements(city& scene);

/// Takes every quest step that waits for a talk. True when a quest has moved on.
bool followQuests(city& scene);

/// The map of the quest in hand, or else the highest field that the hero's level allows.
int huntingGround(city& scene);

}  // namespace velor
