/*
 * Leads a traveller along a fixed route, with an ambush at each waypoint but the last. startEscort
 * lays out the route and sends him off, updateEscort moves him frame by frame, and the rules' kill
 * follows the bandits' deaths. They work together through his `attackTimer` and the player's
 * `mapKillCount`: reaching a waypoint springs the ambush, and the last bandit's death moves the
 * index on and lets him walk again.
 */
#include "world/maps/escort.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/ids/map_places.h"
#include "world/maps/all_rules.h"
#include "world/maps/staging.h"

namespace velor {
namespace {

constexpr float kWaypointReach = 50;
constexpr int kLongWaitFrames = 500;

// The traveller never attacks, so his `attackTimer` tells whether bandits are about.
constexpr int kRoadClear = -1;
constexpr int kAmbushed = 1;

std::optional<Vec2> nextWaypoint(const PlayerClass& player) {
    const std::vector<int>& route = player.mapValues;
    // After the count in front each waypoint takes two places, so waypoint 2 is at 5 and 6. Three
    // waypoints make 7 values; index 3 would need places 7 and 8, so it gives nothing.
    const std::size_t x = 2 * static_cast<std::size_t>(player.mapKillCount) + 1;
    if (player.mapKillCount < 0 || x + 1 >= route.size()) return std::nullopt;
    return Vec2(route[x], route[x + 1]);
}

void walkTo(World& world, MonterObject& traveller, Vec2 waypoint, int frames) {
    traveller.wanderTimer = frames;
    world.map.heroMoveTo(traveller, waypoint);
    traveller.changeHeroEp(movement::kMove, true);
}

void rest(MonterObject& traveller, int frames) {
    traveller.wanderTimer = frames;
    traveller.halt();
    traveller.changeHeroEp(movement::kStand, true);
}

/// The bandits' ("đạo tặc") ambush, which grows along the route.
void addDaotacHotong(World& world, MonterObject& traveller) {
    constexpr std::array kRamps{LevelRamp{111, 20, 5}, LevelRamp{101, 16, 4}, LevelRamp{91, 12, 4}, LevelRamp{81, 8, 3},
                                LevelRamp{INT_MIN, 5, 3}};
    /// The warning uses the name of this kind.
    constexpr int kBanditNamesake = raw(HeroClass::Summoner);

    // Without this mark the next frame near the waypoint would spring another ambush.
    traveller.attackTimer = kAmbushed;
    const int waypoint = world.player.mapKillCount;
    const int level = rampLevel(kRamps, world.hero().level, waypoint);
    const auto spring = [&](int count, int kind, Variant variant) {
        for (int i = 0; i < count; ++i) {
            const Vec2 at = withinWalls(scatter(traveller.position(), 200, world.random), world.map.size());
            if (world.map.addMonter({kind, level, at, variant})) world.map.addEffChar(MapClass::kArrivalEffect, at);
        }
    };
    spring(3, monsterid::kBandit, Variant::Elite);
    // The index counts from 0, so captains join at the 5th and 10th waypoints and the chief at the
    // 6th and 12th. A 30th would bring both, six bandits in all.
    if ((waypoint + 1) % 5 == 0) spring(2, monsterid::kCaptain, Variant::Elite);
    if ((waypoint + 1) % 6 == 0) spring(1, monsterid::kChief, Variant::Boss);
    world.say(ChatColour::Yellow, formatText("%s chặn đường", world.monsterName(kBanditNamesake)));
}

class Escort final : public MapRules {
    KillReward kill(World& world, MonterObject&) const override {
        if (!isLastEnemy(world)) return KillReward::nothing();
        // The index moves on even if the traveller is not found. The timer of -1 makes his next
        // updateEscort end the rest at once.
        ++world.player.mapKillCount;
        const ActorList& allies = world.map.allies;
        if (const auto found = std::ranges::find(allies, monsterid::kTraveller, &MonterObject::kind);
            found != allies.end()) {
            (*found)->attackTimer = kRoadClear;
            (*found)->wanderTimer = -1;
        }
        return KillReward::nothing();
    }
};

}  // namespace

const MapRules& escortRules() {
    return theRules<Escort>();
}

void startEscort(World& world) {
    PlayerClass& player = world.player;
    world.map.removeNPCFromMap(npcid::kTraveller);
    player.mapKillCount = 0;
    player.mapValues = {static_cast<int>(mapplace::kEscortRoute.size())};
    for (const Vec2 waypoint : mapplace::kEscortRoute) {
        player.mapValues.insert(player.mapValues.end(), {toInt(waypoint.x), toInt(waypoint.y)});
    }

    if (MonterObject* traveller =
            world.map.addHeroEp(monsterid::kTraveller, levelFrom(world, 30, 50), mapplace::kEscortStart)) {
        traveller->moveSpeed = 80;
        traveller->attackTimer = kRoadClear;
        // The route and the index must be in place by now, and the route must not be empty, since
        // the waypoint is used unchecked.
        walkTo(world, *traveller, *nextWaypoint(player), kLongWaitFrames);
    }
    world.mapTimer = escortRules().timeLimit();
    world.say(ChatColour::Yellow, world.mapName());
}

void updateEscort(World& world, MonterObject& traveller) {
    const std::optional<Vec2> waypoint = nextWaypoint(world.player);
    if (!waypoint) return;
    // The old value is tested. He walks for 500 to 599 frames and rests for 100 to 149 in turn.
    // During an ambush he may start walking here, but while he is within reach of the waypoint he
    // is stopped again below.
    if (traveller.wanderTimer-- <= 0) {
        traveller.moving ? rest(traveller, 100 + world.random.below(50))
                         : walkTo(world, traveller, *waypoint, kLongWaitFrames + world.random.below(100));
    }
    if (glm::distance(traveller.position(), *waypoint) >= kWaypointReach) return;

    const bool roadClear = traveller.attackTimer < 0;
    if (roadClear && isEscortComplete(world.player)) {
        world.map.addNPCToMap(npcid::kTraveller, traveller.position());
        world.removeHeroEp(traveller);
        world.say(ChatColour::Yellow, formatText("[HT]%s %s", world.mapName(), world.text(Text::Succeeded)));
        return;
    }
    if (traveller.moving) rest(traveller, kLongWaitFrames);
    if (roadClear) addDaotacHotong(world, traveller);
}

// This asks whether the next waypoint is the last, not how near he is, so updateEscort tests the
// distance first. With 12 waypoints it holds from index 11 on.
bool isEscortComplete(const PlayerClass& player) {
    const int waypoints = player.mapValues.empty() ? 0 : player.mapValues.front();
    return waypoints >= 1 && waypoints == player.mapKillCount + 1;
}

}  // namespace velor
