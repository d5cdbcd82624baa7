// The arena: the player's team fights through a bracket. `mapKillCount` is the stage.
#include "world/maps/all_rules.h"
#include "world/maps/arena_bracket.h"
#include "world/maps/staging.h"

namespace velor {
namespace {

/// Settles the current stage and moves on to the next.
void updateMap30(World& world, bool won) {
    int& stage = world.player.mapKillCount;
    ArenaBracket bracket(world.player.mapValues);
    if (!bracket.isDrawn() || !isBetween(stage, 1, ArenaBracket::kFinal)) return;
    // The old stage is settled and the count moves on. After the final it is `kFinal` + 1, so a
    // further call changes nothing.
    bracket.decide(stage++, won, world.random);
}

// `arrive` draws a bracket or takes up the one in hand, `kill` settles a win and `depart` a
// defeat. The state lives in the player's `mapKillCount` and `mapValues`, as the rules object is
// shared and constant.
class Arena final : public MapRules {
    int timeLimit() const override { return 2400; }
    int reentryMinutes() const override { return 30; }

    void arrive(World& world) const override {
        int& stage = world.player.mapKillCount;
        ArenaBracket bracket(world.player.mapValues);
        if (stage == 0 || !bracket.isDrawn()) {
            stage = 1;
            bracket.draw(world.hero(), world.random);
        }
        const auto enter = [&](Side side, int entrant) {
            // Entrants gain a level with each stage: a drawn level of 60 fights at 63 in stage 3.
            addFighter(world, side, {bracket.classOf(entrant), stage + bracket.levelOf(entrant), widePoint(world)},
                       Stance::Waiting);
        };
        // Entrant 0 is the hero, so the mates start at 1.
        for (int mate = 1; mate < ArenaBracket::kTeamSize; ++mate) enter(Side::Ally, mate);
        // Zero can stand for no opponent because it is the hero's own place in the bracket.
        if (const int first = bracket.opponentAt(stage)) {
            for (int i = 0; i < ArenaBracket::kTeamSize; ++i) enter(Side::Enemy, first + i);
        }
        world.say(ChatColour::Yellow, formatText("%s %d", world.mapName(), stage));
    }

    /// Leaving after the first stage, dead or alive, is a defeat.
    void depart(World& world) const override {
        // Leaving in stage 1 settles nothing, so the same bracket can be taken up again; past the
        // final there is nothing left to settle.
        if (!isBetween(world.player.mapKillCount, 2, ArenaBracket::kFinal)) return;
        updateMap30(world, false);
        world.host.showBattleResult();
    }

    void tick(World& world) const override { startFight(world); }

    KillReward kill(World& world, MonterObject&) const override {
        if (!isLastEnemy(world)) return KillReward::questOnly();
        // A copy, because `updateMap30` moves the count on: the tests below need the stage just
        // won, `sayStage` the next.
        const int stage = world.player.mapKillCount;
        updateMap30(world, true);
        if (stage == ArenaBracket::kFinal) world.host.showBattleResult();
        if (stage >= ArenaBracket::kFinal) {
            world.map.addPlaceToMap(mapid::kMainTown, world.map.centre());
            return KillReward::item(item::kOptionShard);
        }
        world.map.addPlaceToMap(mapid::kArena, world.map.centre());
        sayStage(world, ChatColour::Yellow, world.player.mapKillCount);
        return KillReward::questOnly();
    }
};

}  // namespace

const MapRules& arenaRules() {
    return theRules<Arena>();
}

}  // namespace velor
