#pragma once

#include <string_view>
#include <vector>

#include "core/records/hero_object.h"
#include "core/records/item_object.h"
#include "core/records/skill_object.h"

namespace velor {

class Driver;
class city;
struct PlayerClass;

/// A hero as the climb had made it at some level, to be played again in a trial.
class Kit {
public:
    explicit Kit(const PlayerClass& player);

    const HeroObject& hero() const { return hero_; }
    /// Plays this hero on that map, on auto-play, in a game that has just been launched. Worn gear below
    /// `leastUpgrade` is raised to it, as the smith would.
    city& enter(Driver& driver, int mapId, int leastUpgrade = 0) const;

private:
    HeroObject hero_;
    std::vector<ItemObject> worn_;
    std::vector<SkillObject> skills_;
};

/// One for each level, from level 1 on.
using Kits = std::vector<Kit>;

/// A new hero on auto-play. Gives up if the world is not entered.
city& startHero(Driver& driver, HeroClass heroClass, int level, int mapId);

/// Runs the game for so long. Gives up if it misses something or fails one of its checks.
void runSoundly(Driver& driver, float seconds);

/// Says why the run is worthless, and ends the process.
[[noreturn]] void giveUp(std::string_view reason);

}  // namespace velor
