/*
 * Lets one hero hunt on auto-play, an hour at a time, and then judges whether the hunting keeps
 * its pace. An hour's figures reach the caller once it has brought no problems, the hero is still
 * in the world and a rebuild of the stats has changed nothing. The caller collects them for
 * keepsItsPace, which measures by the first.
 */
#include "soak/field_hunt.h"

#include "app/game_control.h"
#include "core/player_class.h"
#include "drive/driver.h"
#include "engine/strings.h"
#include "scene/city.h"
#include "soak/inspection.h"
#include "support/world_maps.h"

namespace velor {
namespace {

constexpr std::uint64_t kSeed = 11;
constexpr int kSecondsPerHour = 3600;

/// The hero in play against the same hero with every stat derived anew.
Outcome isDerivedAfresh(GameControl& game) {
    // A copy, because the rebuild changes the hero in place; a reference would compare the hero
    // with itself.
    const HeroObject played = game.player().hero();
    game.updateHeroUpc(true);
    if (game.player().hero() == played) return Outcome::done();
    const HeroObject& fresh = game.player().hero();
    return Outcome::failed("at level %d the hero has %d HP and a hit rating of %d, and when derived anew %d and %d",
                           played.level, played.hpMax, played.hitRating, fresh.hpMax, fresh.hitRating);
}

}  // namespace

Outcome runFieldHunt(HeroClass heroClass, int hours, const std::function<void(const FieldHour&)>& onHour) {
    Driver driver({.seed = kSeed, .clock = *parseDateTime("2027-01-15T09:00:00")});
    if (Outcome started = driver.run(formatText("start %d 1 %d\nauto on", heroClass, kFirstField)); !started) {
        return started;
    }
    const PlayerClass& player = driver.control().player();
    for (int hour = 0; hour < hours; ++hour) {
        // The counter runs on from hour to hour, so an hour's kills are a difference: 120 before
        // and 200 after make 80.
        const int killsBefore = player.killsSinceLaunch;
        driver.wait(kSecondsPerHour);
        if (Outcome sound = hadNoProblems(driver); !sound) return sound;
        driver.clearLog();
        if (!driver.control().screen<city>()) return Outcome::failed("the world has been left");
        if (Outcome fresh = isDerivedAfresh(driver.control()); !fresh) return fresh;
        onHour({.endHour = driver.clock().localNow().hour,
                .kills = player.killsSinceLaunch - killsBefore,
                .level = player.hero().level});
    }
    return Outcome::done();
}

Outcome keepsItsPace(std::span<const FieldHour> hours) {
    // An empty span has no front, and a first hour without kills would put the bound at 0, which
    // no later hour could miss.
    if (hours.empty() || hours.front().kills < 1) return Outcome::failed("the first hour brings no kills");
    // After 50 kills in the first hour the bound is 20: an hour with 20 passes, one with 19 fails.
    const float least = kLeastShareOfFirstHour * static_cast<float>(hours.front().kills);
    for (const FieldHour& hour : hours) {
        if (static_cast<float>(hour.kills) < least) {
            return Outcome::failed("%d kills in the hour to %02d:00, against %d in the first", hour.kills, hour.endHour,
                                   hours.front().kills);
        }
    }
    return Outcome::done();
}

}  // namespace velor
