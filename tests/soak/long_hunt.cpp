/*
 * Runs a well-equipped hero on auto-play lap by lap and measures kills, memory, scene size and
 * processor time. Each lap is made of minutes in which the driver advances second by second, then
 * supplies, position and order are looked after. The count of minutes in town is carried across
 * laps, so a trip that spans two laps is still timed as one. When the laps are over, the game must
 * quit and load again.
 */
#include "soak/long_hunt.h"

#include <algorithm>
#include <ctime>

#include <malloc.h>

#include "app/game_control.h"
#include "core/ids/items.h"
#include "drive/driver.h"
#include "drive/setup.h"
#include "engine/random.h"
#include "engine/stage.h"
#include "rules/belongings.h"
#include "scene/city.h"
#include "soak/fortune.h"
#include "soak/inspection.h"
#include "support/world_maps.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kHunterLevel = 200;
/// A shopping trip comes back by itself, and takes no longer than this.
constexpr int kMinutesOfATrip = 5;
constexpr int kSecondsPerMinute = 60;

// The C library maps large blocks separately and counts them in hblkhd; uordblks alone would miss
// them.
std::size_t heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// The node itself counts, so a leaf gives 1 and a parent with two leaves 3.
std::size_t countNodes(const Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.children()) count += countNodes(*child);
    return count;
}

void prepare(city& scene, const HuntPlan& plan) {
    SeededRandom random(plan.seed);
    enrich(scene, random);
    educate(scene, random);
    dress(scene, random);
    PlayerClass& player = scene.player();
    // The one option that follows the plan; the rest are on in every hunt.
    player.autoOption2 = plan.shops;
    player.autoOption1 = player.autoOption3 = player.autoOption4 = true;
    player.autoOption5 = player.autoOption6 = player.autoOption7 = player.autoOption8 = true;
    player.autoC1 = player.autoC2 = kMaxStack;
    for (const int supply : {item::kLargeHpPotion, item::kLargeMpPotion, item::kReturnScroll}) {
        scene.game().newItem(supply, kMaxStack);
    }
    scene.actionDelegate(Action::RefreshRing, RingPart::Consumables);
    // Switched on last, when gear, supplies and ring are ready.
    setAutoPlay(scene, true);
}

/// Without potions the fight would change: it slows down, and monsters gather.
void refillPotions(city& scene) {
    for (const int potion : {item::kLargeHpPotion, item::kLargeMpPotion}) {
        const ItemPtr stack = findInBag(scene.player(), potion);
        // A potion that is no longer in the bag is passed over; a stack is topped up, not created.
        if (!stack) continue;
        stack->count = kMaxStack;
        scene.game().reseal(*stack);
    }
    scene.actionDelegate(Action::RefreshRing, RingPart::Consumables);
}

/// The player looks in once a minute, and sends a fallen hero back.
Outcome huntOneMinute(Driver& driver, const HuntPlan& plan, Lap& lap, int& minutesInTown) {
    city* scene = nullptr;
    for (int second = 0; second < kSecondsPerMinute; ++second) {
        driver.wait(1);
        if (Outcome sound = hadNoProblems(driver); !sound) return sound;
        // Asked anew each second, because the screen may change while time passes and an older
        // pointer would then be stale.
        scene = driver.control().screen<city>();
        if (!scene) return Outcome::failed("the world has been left");
        lap.metWorldBoss |= scene->world().worldBossOn;
    }

    driver.clearLog();
    if (!plan.shops) refillPotions(*scene);
    World& world = scene->world();
    if (world.map.id() == kDragonField) {
        // Sampled just on the field, so that the nodes of a town do not mix with those of the
        // hunt.
        lap.heapBytes = std::min(lap.heapBytes, heapInUse());
        lap.nodes = std::min(lap.nodes, countNodes(driver.stage().scene()));
        minutesInTown = 0;
    } else {
        ++lap.minutesAway;
        // With shopping, the sixth minute in a row away from the field sends the hero back;
        // without it, the first does.
        if (++minutesInTown > (plan.shops ? kMinutesOfATrip : 0)) world.goTo(kDragonField);
    }
    return isInOrder(driver.control());
}

}  // namespace

Outcome runLongHunt(const HuntPlan& plan, const std::function<void(const Lap&)>& onLap) {
    Driver driver({.seed = plan.seed, .clock = plan.start});
    // The remainder keeps the index in range: with 3 classes, seed 7 would take the one at index
    // 1.
    const HeroClass heroClass = kHeroClasses[plan.seed % kHeroClasses.size()];
    if (Outcome started = startCharacter(driver, heroClass, kHunterLevel, kDragonField); !started) return started;
    prepare(*driver.control().screen<city>(), plan);

    const int& kills = driver.control().player().killsSinceLaunch;
    int minutesInTown = 0;
    for (int laps = 0; laps < plan.laps; ++laps) {
        // Starts at minus the running count, and the count at the end is added: -500 + 620 leaves
        // 120 kills for the lap. The reference to the counter must therefore follow it through the
        // lap.
        Lap lap{.kills = -kills};
        const std::clock_t begun = std::clock();
        for (int minute = 0; minute < plan.minutesPerLap; ++minute) {
            // Both figures are 0 until now, so the minimum stays 0 through the first half. The
            // largest value lets the next sample replace it. In a lap of 60 minutes, sampling
            // counts from minute 30.
            if (minute == plan.minutesPerLap / 2) lap.heapBytes = lap.nodes = SIZE_MAX;
            if (Outcome hunted = huntOneMinute(driver, plan, lap, minutesInTown); !hunted) return hunted;
        }
        const double microseconds = 1e6 * static_cast<double>(std::clock() - begun) / CLOCKS_PER_SEC;
        lap.microsecondsPerStep = microseconds / (plan.minutesPerLap * kSecondsPerMinute * Stage::kStepsPerSecond);
        lap.kills += kills;
        lap.end = driver.clock().localNow();
        // Reported before the test for kills, so a lap in which the hunt stopped is still shown.
        onLap(lap);
        if (lap.kills == 0) return Outcome::failed("the hero has stopped hunting");
    }
    return loadsAfter(driver, Ending::Quit);
}

}  // namespace velor
