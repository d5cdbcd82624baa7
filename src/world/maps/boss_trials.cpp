// The instances in which bosses come one after another. `mapKillCount` is the round.
#include <algorithm>

#include "core/action_delegate.h"
#include "core/gameplay_delegate.h"
#include "world/maps/all_rules.h"
#include "world/maps/staging.h"

namespace velor {
namespace {

/// Five hexers; the altar calls each next one.
class BossChain final : public MapRules {
    static constexpr int kRounds = 5;

    // The extra levels run 0, 10, 15, 20, 25: arrive passes 0, and kill has already raised the
    // round to 2 when the altar first calls. With a required level of 60 the bases are 55, 65, 70,
    // 75 and 80.
    static void addHexer(World& world, int extraLevels) {
        const int level = world.map.world->requiredLevel - 5 + extraLevels;
        addBoss(world, {monsterid::kHexer, levelFrom(world, level, 10), innerPoint(world)});
    }

    int reentryMinutes() const override { return 30; }

    void arrive(World& world) const override {
        world.player.mapKillCount = 1;
        addHexer(world, 0);
    }

    void activateAltar(World& world, Vec2) const override {
        const int round = world.player.mapKillCount;
        world.toast(
            formatText("[%s %d/%d] %s", world.npcName(npcid::kAltar), round, kRounds, world.text(Text::HasBegun)));
        addHexer(world, 5 * round);
    }

    KillReward kill(World& world, MonterObject&) const override {
        // The round goes up at the death and not at the altar, so the altar's message and the next
        // boss both use the new number. The death in round 5 raises no altar and ends the
        // instance.
        if (world.player.mapKillCount != kRounds) {
            ++world.player.mapKillCount;
            raiseAltar(world);
            return KillReward::nothing();
        }
        finishInstance(world, mapid::kMainTown, nearCentre(world, 250), 2);
        return KillReward::item(lottery(world, {{3, item::kRawOre}, {13, item::kSwiftCharm}}, item::kExpBooster));
    }
};

/// Three rounds of three captains. The fewer are left, the likelier a fallen one rises as the round's dragon.
class DragonTrial final : public MapRules {
    static constexpr int kRounds = 3;

    static void tryRaisingDragon(World& world, Vec2 where) {
        const ActorList& enemies = world.map.enemies;
        // One dragon at a time: a captain who falls while it lives calls nothing.
        if (std::ranges::count(enemies, monsterid::kWorldDragon, &MonterObject::kind) > 0) return;
        // The chance grows as the list shrinks: 41 in 100 with three enemies listed, 71 with two,
        // and with one or none the threshold is above 100, so the roll cannot fail. The size is
        // signed, so with five or more the threshold is simply negative and no dragon comes.
        if (world.random.below(100) >= 131 - 30 * std::ssize(enemies)) return;
        addBoss(world,
                {monsterid::kWorldDragon, 3 * world.player.mapKillCount + world.map.world->requiredLevel, where});
        world.toast(formatText("[%s] %s", world.monsterName(monsterid::kWorldDragon), world.text(Text::Attack)));
    }

    int reentryMinutes() const override { return 30; }

    void arrive(World& world) const override {
        // Counted up and not set to 1, because each round is a new arrival on this same map,
        // through the place that kill opens.
        ++world.player.mapKillCount;
        for (int i = 0; i < 3; ++i) addBoss(world, {monsterid::kCaptain, 50, innerPoint(world)});
    }

    KillReward kill(World& world, MonterObject& victim) const override {
        if (victim.kind == monsterid::kCaptain) {
            tryRaisingDragon(world, victim.position());
            return KillReward::nothing();
        }
        if (victim.kind != monsterid::kWorldDragon) return KillReward::ordinary();
        if (world.player.mapKillCount != kRounds) {
            world.map.addPlaceToMap(mapid::kDragonTrial, nearCentre(world, 100));
            return KillReward::item(item::kExpBooster);
        }
        finishInstance(world, mapid::kMainTown, world.map.centre(), 5);
        world.toast(formatText("%s %s", world.mapName(), world.text(Text::Succeeded)));
        return KillReward::item(
            lottery(world, {{8, item::kLineStone}, {28, item::kRebirthMaterial1}}, item::kExpBooster));
    }
};

/// Endless floors of bandits, each closed by a demon. The character keeps the floor that it has reached.
class Tower final : public MapRules {
    // Floor 10 has 5 bandits, 11 has 6, 17 has 7, 25 has 8, and from 31 on there are 10.
    static int banditsOn(int floor) {
        return floor <= 10 ? 5 : floor <= 16 ? 6 : floor <= 24 ? 7 : floor <= 30 ? 8 : 10;
    }

    static void climb(World& world, Vec2 stairs) {
        // The character's floor moves on at once, while `mapKillCount` keeps the present one until
        // the next arrival. The new floor is sealed before it is saved.
        const int floor = ++world.character().idx50;
        world.game.resealCharacter();
        world.hub.actionDelegate(Action::SaveAll);
        world.map.addPlaceToMap(mapid::kTower, stairs);
        sayStage(world, ChatColour::Yellow, floor);
    }

    static int prize(World& world) {
        const ItemObjectOpen* drawn = world.player.itemOpens.pick(world.random);
        // The pick may be null. Then, as for a draw that fails one of these tests, the prize is
        // the booster.
        const bool relic = drawn && drawn->id == item::kForgedRelic && drawn->requiredLevel == item_level::kCommonMax &&
                           drawn->setId == 0 && isBetween(drawn->kind, ItemKind::Amulet, ItemKind::Trousers);
        return relic ? item::kForgedRelic : item::kLuckBooster;
    }

    int reentryMinutes() const override { return 30; }

    void arrive(World& world) const override {
        const int floor = world.player.mapKillCount = world.character().idx50;
        for (int i = 0; i < banditsOn(floor); ++i)
            addBoss(world, {monsterid::kBandit, 3 * floor + 5, innerPoint(world)});
        const std::string place = floor == 0 ? world.mapName() : formatText("%s %d", world.mapName(), floor);
        world.announce(ChatColour::Yellow, formatText("[HT]%s %s", place, world.text(Text::HasBegun)));
    }

    KillReward kill(World& world, MonterObject& victim) const override {
        const Vec2 stairs = world.map.centre() - Vec2{100, 0};
        // The demon is called when the last bandit falls, on the spot where the way up will open.
        // Floor 12 has six bandits of level 41 and then a demon of 61, whose death opens the next
        // floor if no other enemy is left.
        if (victim.kind == monsterid::kDemon) {
            if (isLastEnemy(world)) climb(world, stairs);
            return KillReward::item(prize(world));
        }
        if (isLastEnemy(world)) addBoss(world, {monsterid::kDemon, 3 * world.player.mapKillCount + 25, stairs});
        return KillReward::questOnly();
    }
};

}  // namespace

const MapRules& bossChainRules() {
    return theRules<BossChain>();
}

const MapRules& dragonTrialRules() {
    return theRules<DragonTrial>();
}

const MapRules& towerRules() {
    return theRules<Tower>();
}

}  // namespace velor
