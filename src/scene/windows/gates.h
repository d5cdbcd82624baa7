// The tests that several openers and services share. Each tells the player why it refuses.
#pragma once

namespace velor {

class city;

bool passesLevelGate(city& scene, int level);
/// Refuses a character that a cloud restore has locked.
bool passesAccountLock(city& scene);

}  // namespace velor
