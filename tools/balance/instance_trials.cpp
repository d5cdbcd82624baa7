/*
 * Finds out from which level each instance can be won, using the kits that a climb left behind.
 * tryInstances goes up through the levels and lets minutesToWin play every attempt in a fresh
 * driver, where pressOn, a second of play and isWon take turns. `kits` must not be empty and must
 * hold the kit of level n at index n - 1.
 */
#include <algorithm>
#include <optional>

#include "app/game_control.h"
#include "balance/trials.h"
#include "core/ids/maps.h"
#include "core/ids/npcs.h"
#include "drive/driver.h"
#include "drive/setup.h"
#include "scene/city.h"
#include "world/map/map_object.h"
#include "world/maps/escort.h"
#include "world/maps/map_services.h"
#include "world/world.h"

namespace velor {
namespace {

using namespace mapid;

/// What sure stones reach, without risk.
constexpr int kSmithedUpgrade = 6;

constexpr std::array kInstances{kTower,    kBossChain,     kArena,       kAntechamber,  kMirror,          kFighterWaves,
                                kWarlords, kBetrayal,      kDragonTrial, kDuels,        kCampaignAssault, kFortress,
                                kSiege,    kStatueDefence, kEscort,      kGuardianSiege};

// A portal whose kind is the map's own id leads onward within the instance; any other leads out.
bool hasPortal(const MapClass& map, bool onward) {
    return std::ranges::any_of(map.portals,
                               [&](const MapObject* portal) { return (portal->kind == map.id()) == onward; });
}

/// The tower has no end: its first floor counts.
bool isWon(const World& world, int mapId) {
    // Winning here takes the hero to another map, so this comes before the check that he is still
    // inside.
    if (mapId == kAntechamber) return world.map.id() == kHuntingGround;
    if (world.map.id() != mapId) return false;
    // Elsewhere a portal out is the sign of victory; in the tower it is the one to the next floor.
    return mapId == kEscort ? isEscortComplete(world.player) : hasPortal(world.map, mapId == kTower);
}

/// Does at once what auto-play leaves to the player.
void pressOn(World& world) {
    if (world.map.findNpc(npcid::kDormantTurret)) openNpc30(world);
    if (world.map.findNpc(npcid::kAltar)) openNpc31(world);
    if (hasPortal(world.map, true)) world.goTo(world.map.id(), Arrival::Portal);
}

/// Nothing if the hero fell, left, or the time ran out.
std::optional<float> minutesToWin(const Kit& kit, int mapId, int leastUpgrade = 0) {
    constexpr int kFirstField = 7;
    constexpr int kDrinkBelowPercent = 80;
    Driver driver({.seed = static_cast<std::uint64_t>(kit.hero().level)});
    World& world = kit.enter(driver, kMainTown, leastUpgrade).world();
    world.player.autoB1 = kDrinkBelowPercent;
    world.player.campaignNodeId = kFirstField;
    enterInstance(world, mapId);
    if (mapId == kEscort) startEscort(world);
    // Counts the second about to be played, so a win in the first gives 1/60 of a minute. isWon
    // runs before the map is compared again, so a win that leaves the map is still seen.
    for (float seconds = 1; world.map.id() == mapId; ++seconds) {
        pressOn(world);
        runSoundly(driver, 1);
        if (isWon(world, mapId)) return seconds / 60;
    }
    return std::nullopt;
}

}  // namespace

void tryInstances(const Kits& kits, Findings& findings) {
    std::vector<int> entryLevels;
    {
        // The braces end this driver before the trials start their own.
        Driver driver;
        const PlayerClass& player = kits.front().enter(driver, kMainTown).player();
        for (const int mapId : kInstances) entryLevels.push_back(player.worldObjects.find(mapId)->requiredLevel);
    }
    const HeroClass heroClass = kits.front().hero().heroClass;
    for (std::size_t index = 0; index < kInstances.size(); ++index) {
        const int mapId = kInstances[index];
        Finding won{heroClass, Measure::WinningLevel, mapId, 0};
        // One that the climb does not reach is never won, and is not tried with smithed gear.
        if (entryLevels[index] <= std::ssize(kits)) {
            const Kit& entering = kits[static_cast<std::size_t>(entryLevels[index] - 1)];
            const std::optional<float> smithed = minutesToWin(entering, mapId, kSmithedUpgrade);
            findings.push_back({heroClass, Measure::SmithedMinutes, mapId, smithed.value_or(0)});
        }
        // From 70 the attempts are at 70, 80, 90, 100, 120 and so on. The search stops at the
        // first win, so the level found is one of these steps, not the exact lowest.
        for (int level = entryLevels[index]; level <= std::ssize(kits); level += level < 100 ? 10 : 20) {
            const std::optional<float> minutes = minutesToWin(kits[static_cast<std::size_t>(level - 1)], mapId);
            if (!minutes) continue;
            won.value = static_cast<float>(level);
            findings.push_back({heroClass, Measure::WinningMinutes, mapId, *minutes});
            break;
        }
        findings.push_back(won);
    }
}

}  // namespace velor
