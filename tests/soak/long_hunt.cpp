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
#include "rules/bag_grid.h"
#include "rules/belongings.h"
#include "scene/city.h"
#include "soak/fortune.h"
#include "soak/inspection.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kBossField = 19;
constexpr int kHunterLevel = 200;
constexpr int kSecondsPerMinute = 60;

std::size_t heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

std::size_t countNodes(const Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.children()) count += countNodes(*child);
    return count;
}

void prepare(city& scene, Random& random) {
    enrich(scene, random);
    educate(scene, random);
    dress(scene, random);
    PlayerClass& player = scene.player();
    player.autoOption1 = player.autoOption2 = player.autoOption3 = player.autoOption4 = true;
    player.autoOption5 = player.autoOption6 = player.autoOption7 = player.autoOption8 = true;
    player.autoC1 = player.autoC2 = kMaxStack;
    setAutoPlay(scene, true);
}

void topUpScrolls(city& scene) {
    if (const ItemPtr rest = findInBag(scene.player(), item::kReturnScroll)) takeFromBag(scene.player(), rest);
    scene.game().newItem(item::kReturnScroll, kMaxStack);
    scene.actionDelegate(Action::RefreshRing, RingPart::Consumables);
}

/// The player looks in once a minute, and sends a fallen hero back.
Outcome huntOneMinute(Driver& driver, Lap& lap) {
    city* scene = nullptr;
    for (int second = 0; second < kSecondsPerMinute; ++second) {
        driver.wait(1);
        if (Outcome sound = hadNoProblems(driver); !sound) return sound;
        scene = driver.control().screen<city>();
        if (!scene) return Outcome::failed("the world has been left");
        lap.metWorldBoss |= scene->world().worldBossOn;
    }

    driver.clearLog();
    World& world = scene->world();
    if (world.map.id() == kBossField) {
        lap.heapBytes = std::min(lap.heapBytes, heapInUse());
        lap.nodes = std::min(lap.nodes, countNodes(driver.stage().scene()));
    } else {
        ++lap.minutesAway;
        world.goTo(kBossField);
        setAutoPlay(*scene, true);
    }
    return isInOrder(driver.control());
}

}  // namespace

Outcome runLongHunt(const HuntPlan& plan, const std::function<void(const Lap&)>& onLap) {
    Driver driver({.seed = plan.seed, .clock = plan.start});
    const HeroClass heroClass = kHeroClasses[plan.seed % kHeroClasses.size()];
    if (Outcome started = startCharacter(driver, heroClass, kHunterLevel, kBossField); !started) return started;
    SeededRandom random(plan.seed);
    prepare(*driver.control().screen<city>(), random);

    const int& kills = driver.control().player().killsSinceLaunch;
    for (int laps = 0; laps < plan.laps; ++laps) {
        if (plan.shops) topUpScrolls(*driver.control().screen<city>());
        Lap lap{.kills = -kills};
        const std::clock_t begun = std::clock();
        for (int minute = 0; minute < plan.minutesPerLap; ++minute) {
            if (minute == plan.minutesPerLap / 2) lap.heapBytes = lap.nodes = SIZE_MAX;
            if (Outcome hunted = huntOneMinute(driver, lap); !hunted) return hunted;
        }
        const double microseconds = 1e6 * static_cast<double>(std::clock() - begun) / CLOCKS_PER_SEC;
        lap.microsecondsPerStep = microseconds / (plan.minutesPerLap * kSecondsPerMinute * Stage::kStepsPerSecond);
        lap.kills += kills;
        lap.end = driver.clock().localNow();
        onLap(lap);
    }
    return loadsAfter(driver, Ending::Quit);
}

}  // namespace velor
