// The instances against figures of the hero classes. Most of them wait, until the map's next 15 seconds are over.
#include <algorithm>
#include <array>

#include "world/combat/status.h"
#include "world/loot/gear_pick.h"
#include "world/maps/all_rules.h"
#include "world/maps/staging.h"

namespace velor {
namespace {

/// The levels that a hero of at least `fromHeroLevel` meets.
struct LevelBand {
    int fromHeroLevel;
    int base;
    int spread;
    int most;
};

// The rows go down by `fromHeroLevel`, since the first match wins. The last row matches everybody,
// which is why bandLevel can use the result of its search unchecked. A hero of 105 gets a base of
// 95 and a spread of 25, and the outcome is cut to 110.
constexpr std::array kLevelBands{LevelBand{111, 105, 25, 120},  LevelBand{101, 95, 25, 110}, LevelBand{91, 85, 15, 100},
                                 LevelBand{81, 75, 25, 100},    LevelBand{61, 55, 25, 80},   LevelBand{31, 25, 25, 50},
                                 LevelBand{INT_MIN, 20, 20, 40}};

int bandLevel(World& world, int heroLevel) {
    const auto band =
        std::ranges::find_if(kLevelBands, [&](const LevelBand& b) { return heroLevel >= b.fromHeroLevel; });
    return std::min(levelFrom(world, band->base, band->spread), band->most);
}

/// Fighters of any class for an instance ("phó bản"), at levels that follow the hero's.
void addAIToPhoban(World& world, int enemies, int allies, Stance stance) {
    // One index runs over both sides: with 10 enemies and 9 allies, 0 to 9 are enemies and 10 to
    // 18 are allies.
    for (int i = 0; i < enemies + allies; ++i) {
        addFighter(world, i < enemies ? Side::Enemy : Side::Ally,
                   {randomClass(world), bandLevel(world, world.hero().level), widePoint(world)}, stance);
    }
}

/// The same for bosses of one kind, which stay `levelCut` below their band.
void addAIToPhoban2(World& world, int count, int kind, int levelCut) {
    // Above this level the bosses stop growing with the hero. A hero of 115 is looked up as 91, so
    // the level is at most 100 before the cut, and a cut of 15 leaves at most 85.
    constexpr int kHighestBand = 91;
    for (int i = 0; i < count; ++i) {
        addBoss(world,
                {kind, bandLevel(world, std::min(world.hero().level, kHighestBand)) - levelCut, innerPoint(world)});
    }
}

void announceChallenge(World& world, const std::string& challenger) {
    world.announce(ChatColour::Orange, formatText("%s %s", challenger, world.text(Text::Challenge)));
}

/// Whenever no enemy is left, more than half of the allies turn on the rest. When nobody is left the altar calls the
/// boss. `mapKillCount` is the round.
class Turncoats : public MapRules {
    // Takes the place of the round once the altar has been raised, and so keeps tick from raising
    // it again while both lists are empty.
    static constexpr int kOver = 100;

    static void startRound(World& world) {
        // The fight set up on arrival was round 1, so the first change of sides announces round 2.
        const int round = ++world.player.mapKillCount;
        world.announce(ChatColour::Orange, formatText("-%s %d %s", world.mapName(), round, world.text(Text::HasBegun)));
        ActorList& allies = world.map.allies;
        for (MonterObject* ally : allies) {
            endStatus(*ally);
            ally->refill();
        }
        // The number is fixed before the first change. Each change takes the front ally out of the
        // list, so the front is a new one every time. Of nine allies 5 turn, of the 4 left 3 turn,
        // and the last one turns alone. The list must not be empty here, which tick makes sure of.
        for (std::size_t turning = allies.size() / 2 + 1; turning > 0; --turning) world.map.changeSide(*allies.front());
    }

    void tick(World& world) const override {
        if (world.player.mapKillCount >= kOver || !world.map.enemies.empty()) return startFight(world);
        if (!world.map.allies.empty()) return startRound(world);
        world.player.mapKillCount = kOver;
        raiseAltar(world);
    }

protected:
    ~Turncoats() = default;
};

/// Everyone here is of the hero's own class.
class Mirror final : public Turncoats {
    /// Half of the time, and for a favoured character always, the other side is far below the hero.
    static bool isEasy(World& world) { return world.character().isfake2 || world.random.unit() < 0.5f; }

    int reentryMinutes() const override { return 15; }

    void arrive(World& world) const override {
        world.player.mapKillCount = 1;
        const auto addTwins = [&](Side side, int count, int lead) {
            const HeroObject& hero = world.hero();
            for (int i = 0; i < count; ++i) {
                addFighter(world, side,
                           {raw(hero.heroClass), levelFrom(world, hero.level + lead, -20), widePoint(world)},
                           Stance::Waiting);
            }
        };
        // isEasy is drawn afresh here and at the altar, so an easy first fight may still be
        // followed by a hard boss. For a hero of 100 the enemies' base is 70 or 110, and the
        // allies' is 110.
        addTwins(Side::Enemy, 5, isEasy(world) ? -30 : 10);
        addTwins(Side::Ally, 3, 10);
    }

    void activateAltar(World& world, Vec2) const override {
        announceChallenge(world, formatText("[%s]", world.monsterName(monsterid::kAssassin)));
        const int heroLevel = world.hero().level;
        // `isfake2` is tested first and has a lower base than an easy draw, so isEasy comes down
        // to the even chance here. A hero of 100 gives a base of 55, 65 or 105.
        const int level = world.character().isfake2 ? levelFrom(world, heroLevel - 45, -20)
                          : isEasy(world)           ? levelFrom(world, heroLevel - 35, -15)
                                                    : levelFrom(world, heroLevel + 5, 10);
        addBoss(world, {monsterid::kAssassin, level, world.map.centre()});
    }

    KillReward kill(World& world, MonterObject& victim) const override {
        if (victim.kind != monsterid::kAssassin) return KillReward::questOnly();
        finishInstance(world, mapid::kMainTown, world.map.centre(), 2);
        return KillReward::item(lottery(world, {{25, item::kPointReset}}, item::kLuckBooster));
    }
};

class Betrayal final : public Turncoats {
    static int prize(World& world) {
        // Rolls of 30 to 99 give the booster, 15 to 29 the item that depends on the hero's level,
        // and 0 to 14 a piece of gear, or the stone when pickGear gives 0.
        const int roll = world.random.below(100);
        if (roll >= 30) return item::kExpBooster;
        if (roll >= 15) return world.hero().level >= 120 ? item::kGuardCompanion : item::kMasterSkillReset;
        const int gear = pickGear(world.player, world.random, {item_level::kSocketed, ItemKind::Amulet});
        return gear != 0 ? gear : item::kForgeStone;
    }

    int timeLimit() const override { return 2400; }
    int reentryMinutes() const override { return 30; }

    void arrive(World& world) const override {
        world.player.mapKillCount = 1;
        addAIToPhoban(world, 10, 9, Stance::Waiting);
    }

    void activateAltar(World& world, Vec2) const override {
        announceChallenge(world, world.monsterName(monsterid::kDemon));
        addBoss(world, {monsterid::kDemon, world.map.world->requiredLevel, innerPoint(world)});
    }

    KillReward kill(World& world, MonterObject& victim) const override {
        if (victim.kind != monsterid::kDemon) return KillReward::questOnly();
        const int itemId = prize(world);
        finishInstance(world, mapid::kMainTown, world.map.centre(), 5);
        return KillReward::item(itemId);
    }
};

/// Five against five at the gate of the hunting ground, which opens to whoever wins or lasts.
class Antechamber final : public MapRules {
    int timeLimit() const override { return 600; }
    int reentryMinutes() const override { return 60; }

    void arrive(World& world) const override { addAIToPhoban(world, 5, 5, Stance::Waiting); }
    // A win ends in timeUp just as a spent clock does; until the last enemy has fallen each tick
    // calls startFight.
    void tick(World& world) const override { world.map.enemies.empty() ? timeUp(world) : startFight(world); }

    void timeUp(World& world) const override {
        constexpr int kHuntTicks = 3600;
        // The time for the hunt, set before the move to its map.
        world.mapTimer = kHuntTicks;
        world.goTo(mapid::kHuntingGround);
    }
};

/// Two waves of lords, then the altar calls their master with a third. `mapKillCount` is the wave.
class Warlords final : public MapRules {
    static constexpr int kLastWave = 3;

    static void addWave(World& world, int allies) {
        addAIToPhoban(world, 0, allies, Stance::Fighting);
        addAIToPhoban2(world, 2, raw(HeroClass::Lord), 15);
    }

    static void dropPill(World& world, const MonterObject& victim) {
        dropItem(world, item::kEnergyPill, scatter(victim.position(), 50, world.random));
    }

    int reentryMinutes() const override { return 30; }

    void arrive(World& world) const override {
        world.player.mapKillCount = 1;
        addWave(world, 2);
    }

    void tick(World& world) const override {
        int& wave = world.player.mapKillCount;
        if (!world.map.enemies.empty() || wave >= kLastWave) return startFight(world);
        // The first wave comes with arrive and the second from here. The step to 3 raises the
        // altar instead, and the lords of that wave come with their master in activateAltar. From
        // then on the test above keeps this line from running again.
        ++wave == kLastWave ? raiseAltar(world) : addWave(world, 1);
    }

    void activateAltar(World& world, Vec2) const override {
        sayAltarBegins(world);
        addBoss(world, {monsterid::kWarlord, world.map.world->requiredLevel, innerPoint(world)});
        addWave(world, 1);
    }

    KillReward kill(World& world, MonterObject& victim) const override {
        // The master's death ends the instance even if lords are still standing. A lord leaves a
        // pill in about three cases out of ten.
        if (victim.kind != monsterid::kWarlord) {
            if (world.random.unit() < 0.3f) dropPill(world, victim);
            return KillReward::ordinary();
        }
        for (int pills = 1 + world.random.below(4); pills > 0; --pills) dropPill(world, victim);
        finishInstance(world, mapid::kMainTown, world.map.centre(), 5);
        return KillReward::item(lottery(world, {{10, item::kRawOre}}, item::kLuckBooster));
    }
};

/// Five single opponents. `mapKillCount` is the duel; `fix39` follows the player's results and adds to their levels.
class Duels final : public MapRules {
    static constexpr int kDuels = 5;

    int reentryMinutes() const override { return 30; }

    void arrive(World& world) const override {
        PlayerClass& player = world.player;
        // Earlier deaths may have left the offset below 0, and it must not lower an opponent's
        // level.
        player.fix39 = std::max(player.fix39, 0);
        const int duel = ++player.mapKillCount;
        // Base and spread add up to 130: 75 and 55 in duel 1, 85 and 45 in duel 2, 95 and 35 from
        // duel 3 on. The cut to 120 comes before `fix39` is added, so with an offset of 10 the
        // opponent can reach 130, while the toast names the level without the offset.
        const int least = 65 + 10 * std::clamp(duel, 1, 3);
        const int kind = randomClass(world);
        const int level = std::min(levelFrom(world, least, 130 - least), 120);
        if (addFighter(world, Side::Enemy, {kind, level + player.fix39, innerPoint(world)}, Stance::Waiting)) {
            world.toast(formatText("%s %s %d %s %s %s %d", world.mapName(), world.text(Text::Stage), duel,
                                   world.text(Text::Attack), world.text(Text::Hero), world.text(Text::Level), level));
        }
        world.say(ChatColour::Yellow, formatText("%s %d", world.mapName(), duel));
    }

    void tick(World& world) const override { wakeInTurn(world, 0); }
    void heroDied(World& world) const override { shiftLevelOffset(world, world.player.fix39, -3); }

    KillReward kill(World& world, MonterObject&) const override {
        const Vec2 portalAt = world.map.centre() + Vec2{0, 100};
        // The next duel is a new arrival on this same map, and arrive does the counting. The
        // message therefore has to add 1 itself.
        if (const int duel = world.player.mapKillCount; duel < kDuels) {
            world.map.addPlaceToMap(mapid::kDuels, portalAt);
            world.toast(formatText("%s %s %d %s", world.mapName(), world.text(Text::Stage), duel + 1,
                                   world.text(Text::Activate)));
            return KillReward::questOnly();
        }
        world.toast(formatText("%s %s", world.mapName(), world.text(Text::Succeeded)));
        finishInstance(world, mapid::kMainTown, portalAt, 5);
        // A success shifts the offset once, after the fifth duel, and not for each opponent
        // beaten.
        shiftLevelOffset(world, world.player.fix39, 5);
        return KillReward::item(
            lottery(world, {{15, item::kOptionShard}, {40, item::kExpBooster}}, item::kLuckBooster));
    }
};

}  // namespace

const MapRules& mirrorRules() {
    return theRules<Mirror>();
}

const MapRules& betrayalRules() {
    return theRules<Betrayal>();
}

const MapRules& antechamberRules() {
    return theRules<Antechamber>();
}

const MapRules& warlordsRules() {
    return theRules<Warlords>();
}

const MapRules& duelsRules() {
    return theRules<Duels>();
}

}  // namespace velor
