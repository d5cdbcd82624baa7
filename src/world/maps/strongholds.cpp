// The two instances that circle a monument in the middle of the map: one defends it, the other storms it.
#include <algorithm>
#include <array>

#include "core/ids/map_places.h"
#include "world/loot/progress.h"
#include "world/maps/all_rules.h"
#include "world/maps/staging.h"

namespace velor {
namespace {

// The centre of every ring in both instances and the spot of the statue. The chief of the assault
// stands on the map's bare centre, 12 points lower.
Vec2 monumentPlace(const World& world) {
    return truncated(world.map.centre() + Vec2{0, 12});
}

/// Calls `place` with `count` points that stand evenly around the monument, turned by up to `mostTurn` degrees.
template <class Place>
void aroundMonument(World& world, int count, float radius, int mostTurn, Place place) {
    // The step is a whole number, so a count that does not divide 360 leaves a wider last gap:
    // seven points stand 51 degrees apart, and 54 are left to close the ring. With a count of one
    // and a `mostTurn` of 360 the point may fall on any side.
    const int first = world.random.below(mostTurn);
    for (int k = 1; k <= count; ++k) place(onCircle(monumentPlace(world), radius, first + 360 / count * k));
}

/// Nine waves of assassins come for the statue, each called at the altar. `mapKillCount` is the wave.
class StatueDefence final : public MapRules {
    static constexpr int kWaves = 9;
    static constexpr float kSiegeRadius = 600;

    static int waveLevel(int heroLevel, int wave) {
        // The rows run from the highest threshold down, and INT_MIN ends them so that no hero
        // level is left without a row.
        constexpr std::array kRamps{LevelRamp{111, 25, 5}, LevelRamp{101, 20, 4}, LevelRamp{91, 15, 4},
                                    LevelRamp{81, 10, 3}, LevelRamp{INT_MIN, 5, 3}};
        return rampLevel(kRamps, heroLevel, wave);
    }

    static KillReward end(World& world) {
        MapClass& map = world.map;
        const auto statue = std::ranges::find(map.allies, monsterid::kStatue, &MonterObject::kind);
        // The outcome is judged only here, by whether the statue is still among the allies when
        // the last wave has fallen. It is kept in a flag so that the message and the reward need
        // not touch the iterator after removeHeroEp.
        const bool held = statue != map.allies.end();
        if (held) world.removeHeroEp(**statue);
        world.say(ChatColour::Yellow,
                  formatText("%s %s", world.mapName(), world.text(held ? Text::Succeeded : Text::Failed)));
        map.addPlaceToMap(mapid::kFrontierTown, mapplace::kStatueDefenceExit);
        return KillReward::item(held ? item::kGuardCompanion : item::kExpBooster);
    }

    int reentryMinutes() const override { return 15; }

    void arrive(World& world) const override {
        MapClass& map = world.map;
        // The assassins placed below are wave 1. When they are gone, kill() moves the count to 2
        // before it raises the altar, so the altar calls waves 2 to 9.
        world.player.mapKillCount = 1;
        addStructure(world, Side::Ally, {monsterid::kStatue, 120, monumentPlace(world)});
        aroundMonument(world, 5, 250, 60, [&](Vec2 at) { map.addNPCToMap(npcid::kDormantTurret, at); });
        aroundMonument(world, 5, kSiegeRadius, 60, [&](Vec2 at) {
            map.addMonter({monsterid::kAssassin, 20, at, Variant::Elite});
        });
        world.toast(formatText("%s %s", world.text(Text::Protect), world.monsterName(monsterid::kStatue)));
    }

    void activateAltar(World& world, Vec2) const override {
        const int wave = world.player.mapKillCount;
        const int level = waveLevel(world.hero().level, wave);
        world.toast(formatText("[%s %d] %s", world.npcName(npcid::kAltar), wave, world.text(Text::HasBegun)));
        // Every third wave adds one assassin: 5 in wave 2, 6 from wave 3, 7 from wave 6 and 8 in
        // wave 9. Waves 3, 6 and 9 also bring a leader.
        aroundMonument(world, wave / 3 + 5, kSiegeRadius, 60, [&](Vec2 at) {
            MonterObject* assassin = world.map.addMonter({monsterid::kAssassin, level, at, Variant::Elite});
            if (!assassin) return;
            assassin->attackDelay = 30;
            assassin->attack *= 2;
        });
        if (wave % 3 != 0) return;
        aroundMonument(world, 1, kSiegeRadius, 360, [&](Vec2 at) {
            if (MonterObject* leader = addBoss(world, {monsterid::kAssassin, level, at})) leader->attackDelay = 20;
        });
    }

    KillReward kill(World& world, MonterObject&) const override {
        if (!isLastEnemy(world)) return KillReward::nothing();
        // The count moves on when a wave is cleared, not when one starts. Clearing wave 9 makes it
        // 10, which ends the instance instead of raising another altar.
        if (++world.player.mapKillCount > kWaves) return end(world);
        raiseAltar(world, 300);
        return KillReward::nothing();
    }
};

/// An attack on the campaign's node: first its garrison and tower, then its chief. `mapKillCount` is the phase.
class CampaignAssault final : public MapRules {
    enum Phase { Garrison = 1, AltarWaits = 2, Chief = 3, Taken = 4 };

    /// Grows with the node's zone, with the attacks made on it, and with each round of the whole campaign.
    static int strength(const World& world) {
        // Without an attacked node only the round counts. In round 1 a node of zone 4 with a count
        // of 2 gives 99 + 12 + 2 = 113, so defenders are level 114, the chief 123 and the tower
        // 163.
        const WorldObject* node = attackedNode(world.player);
        return 99 * world.character().campaignRound + (node ? 3 * node->zone + node->campaignCount : 0);
    }

    static void addDefender(World& world, Vec2 at) {
        addFighter(world, Side::Enemy, {randomClass(world), strength(world) + 1, at});
    }

    int reentryMinutes() const override { return 15; }

    void arrive(World& world) const override {
        world.player.mapKillCount = Garrison;
        aroundMonument(world, 5, 80, 360, [&](Vec2 at) { addDefender(world, at); });
        addStructure(world, Side::Enemy, {monsterid::kTower, strength(world) + 50, monumentPlace(world) - Vec2{0, 25}});
        aroundMonument(world, 3, 400, 360, [&](Vec2 at) {
            addFighter(world, Side::Ally, {randomClass(world), levelFrom(world, 70, 30), at});
        });
        world.toast(formatText("%s %s", world.text(Text::Destroy), world.monsterName(monsterid::kTower)));
    }

    void tick(World& world) const override {
        // Adds one defender a call while three or fewer enemies are left. The phase check stops
        // this while the altar waits and after the node is taken.
        if (world.map.enemies.size() > 3 || !isOneOf(world.player.mapKillCount, Garrison, Chief)) return;
        aroundMonument(world, 1, 400, 360, [&](Vec2 at) { addDefender(world, at); });
    }

    void activateAltar(World& world, Vec2) const override {
        // From here on the last kill takes the node instead of raising the altar, and tick() sends
        // defenders again.
        world.player.mapKillCount = Chief;
        sayAltarBegins(world);
        addBoss(world, {monsterid::kChief, strength(world) + 10, world.map.centre()});
    }

    KillReward kill(World& world, MonterObject&) const override {
        if (!isLastEnemy(world)) return KillReward::nothing();
        if (world.player.mapKillCount != Chief) {
            world.player.mapKillCount = AltarWaits;
            raiseAltar(world);
            return KillReward::questOnly();
        }
        world.player.mapKillCount = Taken;
        updateChiemthanh(world);
        world.map.addPlaceToMap(mapid::kMainTown, nearCentre(world, 250));
        return KillReward::item(lottery(world, {{10, item::kSwiftCharm}, {20, item::kPierceCharm}}, item::kExpBooster));
    }
};

}  // namespace

// Callers get a const reference, and the rules keep no progress of their own: the wave or phase
// lives in the player's `mapKillCount`.
const MapRules& statueDefenceRules() {
    return theRules<StatueDefence>();
}

const MapRules& campaignAssaultRules() {
    return theRules<CampaignAssault>();
}

}  // namespace velor
