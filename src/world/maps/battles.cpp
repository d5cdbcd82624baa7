/*
 * Sets up the maps where two sides fight over towers, and settles what a death there leads to. The
 * rules classes place the fighters on arrival, and the faction battle also tops up its sides on
 * each tick. Deaths come in through the free functions: restartHeroInBattle for the hero,
 * checkMonterDied7 for the ranked battles and checkMonterDied8 for the faction battle. Points live
 * on the actors themselves, so a fighter who is revived and not removed keeps them.
 */
#include "world/maps/battles.h"

#include <algorithm>

#include "core/action_delegate.h"
#include "core/gameplay_delegate.h"
#include "core/ids/map_places.h"
#include "world/combat/status.h"
#include "world/loot/progress.h"
#include "world/maps/all_rules.h"
#include "world/maps/staging.h"

namespace velor {
namespace {

/// The ranked battles: two clans in opposite corners fight for points until the time is up.
namespace ranked {

constexpr Vec2 kOwnCamp{250, 250};
constexpr int kTowerScore = 500;

Vec2 campOf(const World& world, Side side) {
    // The enemy camp mirrors the own one through the map's centre: on a map of 2000 by 1500 they
    // are at (250, 250) and (1750, 1250).
    return side == Side::Enemy ? world.map.size() - kOwnCamp : kOwnCamp;
}

/// From the camp's corner towards the middle.
Vec2 pointInCamp(World& world, Side side) {
    return pointFrom(campOf(world, side), Vec2(side == Side::Enemy ? -100 : 100), world.random);
}

void addClan(World& world, Side side, int members) {
    for (int i = 0; i < members; ++i) {
        addFighter(world, side,
                   {randomClass(world), std::min(levelFrom(world, world.hero().level - 20, 30), kMaxHeroLevel),
                    pointInCamp(world, side)});
    }
}

/// A fighter who falls rises again, whole, in its clan's camp.
void riseInCamp(World& world, MonterObject& fighter) {
    // Nothing here takes the fighter out of its list or touches its score and kills, so the same
    // actor fights on with what it has earned.
    ++fighter.deaths;
    fighter.refill();
    endStatus(fighter);
    fighter.halt();
    fighter.changeHeroEp(movement::kStand, true);
    fighter.teleport(campOf(world, fighter.side));
}

// A tower is worth a flat 500 and does not count as a kill. Anyone else is worth a tenth of their
// own score in whole points, plus 15: a victim with 1234 points gives 123 + 15 = 138.
void credit(World& world, int killerUid, const MonterObject& victim) {
    MonterObject* killer = world.map.findActor(killerUid);
    if (!killer) return;
    if (victim.side != Side::Hero && victim.kind == monsterid::kTower) {
        killer->score += kTowerScore;
    } else {
        // The sum is made in 64 bits and then saturated, so a very high score stops at the limit
        // and does not wrap.
        killer->score = saturate(std::int64_t{killer->score} + victim.score / 10 + 15);
        ++killer->kills;
    }
}

/// Each clan has a tower, which stays down once it has fallen.
class Battlefield final : public MapRules {
    int reentryMinutes() const override { return 60; }

    // The hero fills the last place of his clan, which makes it 14 against 13 and him. The towers
    // mirror each other as the camps do.
    void arrive(World& world) const override {
        constexpr Vec2 kTowerAt{425, 415};
        addClan(world, Side::Enemy, 14);
        addStructure(world, Side::Enemy, {monsterid::kTower, 120, world.map.size() - kTowerAt});
        addClan(world, Side::Ally, 13);
        addStructure(world, Side::Ally, {monsterid::kTower, 120, kTowerAt});
    }
};

/// Three towers go to whoever strikes them down, and three captains are worth tokens.
class ClanWar final : public MapRules {
    int reentryMinutes() const override { return 60; }

    void arrive(World& world) const override {
        addClan(world, Side::Enemy, 5);
        // All of these towers start with the enemy and change hands in checkMonterDied7.
        for (const Vec2 at : mapplace::kClanWarTowers) {
            addStructure(world, Side::Enemy, {monsterid::kTower, 100, at});
        }
        addClan(world, Side::Ally, 4);
        for (int i = 0; i < 3; ++i) addBoss(world, {monsterid::kCaptain, 30, pointInCamp(world, Side::Enemy)});
    }
};

}  // namespace ranked

/// The battle of the factions: both sides keep sending fighters until one of the two towers falls. `fix54` follows the
/// player's results, and makes the enemies stronger and the allies weaker.
class FactionBattle final : public MapRules {
public:
    // The points change before the reseal, and the reseal comes before the save, so that what is
    // stored carries a seal that fits it. A win draws from the old count plus 25 with a spread of
    // 10, a loss from the old count minus 25 with a spread of -10. At 10 points a loss starts from
    // -15 and is stored as 0.
    static void end(World& world, bool won) {
        CharObject& character = world.character();
        const int points = levelFrom(world, character.thelucCount + (won ? 25 : -25), won ? 10 : -10);
        character.thelucCount = std::max(points, 0);
        world.announce(ChatColour::Orange,
                       formatText("%s [%s]", world.text(won ? Text::Succeeded : Text::Failed), world.mapName()));
        world.game.resealCharacter();
        world.hub.actionDelegate(Action::SaveAll);
        shiftLevelOffset(world, world.player.fix54, won ? 5 : -5);

        world.mapTimer = 0;
        world.goTo(character.thelucChoice);
        // A loss stops here, and so does a win if hasLeft is true after goTo. The loop below runs
        // over a copy of the allies, because removeHeroEp takes each one out of the list itself.
        if (!won || world.hasLeft()) return;
        // The prize: the faction's dragon, for the hero alone.
        for (MonterObject* ally : ActorList(world.map.allies)) world.removeHeroEp(*ally);
        addBoss(world, {monsterid::kFactionDragon, levelFrom(world, 150, 150), nearCentre(world, 300)});
    }

private:
    // The offset helps one side and hurts the other, so it opens the gap twice: at 10 the enemies
    // start from level 80 and the allies from 60. Fighters enter 100 from their own edge, within
    // 200 of the middle's height.
    static void reinforce(World& world, Side side) {
        const bool enemy = side == Side::Enemy;
        const int offset = enemy ? world.player.fix54 : -world.player.fix54;
        const float x = enemy ? world.map.size().x - 100 : 100;
        addFighter(world, side,
                   {randomClass(world),
                    levelFrom(world, 70 + offset, 10),
                    {x, world.map.centre().y - 200 + 400 * world.random.unit()}});
    }

    int reentryMinutes() const override { return 15; }

    void arrive(World& world) const override {
        constexpr float kTowerInset = 510;
        const float towerY = world.map.centre().y - 40;
        world.player.fix54 = std::max(world.player.fix54, 0);
        for (int i = 0; i < 5; ++i) reinforce(world, Side::Enemy);
        addStructure(world, Side::Enemy, {monsterid::kTower, 120, {world.map.size().x - kTowerInset, towerY}});
        for (int i = 0; i < 4; ++i) reinforce(world, Side::Ally);
        addStructure(world, Side::Ally, {monsterid::kTower, 120, {kTowerInset, towerY}});
        world.announce(ChatColour::Yellow,
                       formatText("%s %s", world.text(Text::Destroy), world.monsterName(monsterid::kTower)));
    }

    void tick(World& world) const override {
        // The tower counts in its side's list, so these limits keep up the numbers from arrive:
        // five enemies and four allies beside the towers. A side that has lost several gets one
        // back per tick.
        if (world.map.enemies.size() <= 5) reinforce(world, Side::Enemy);
        if (world.map.allies.size() <= 4) reinforce(world, Side::Ally);
    }
};

/// The messages about a tower use the name of this kind.
constexpr int kTowerNamesake = monsterid::kWolf;

}  // namespace

const MapRules& battlefieldRules() {
    return theRules<ranked::Battlefield>();
}

const MapRules& clanWarRules() {
    return theRules<ranked::ClanWar>();
}

const MapRules& factionBattleRules() {
    return theRules<FactionBattle>();
}

bool restartHeroInBattle(World& world, int killerUid) {
    MapClass& map = world.map;
    MonterObject& hero = *map.heroActor;
    if (map.nodeType() == maptype::kRankedBattle) {
        ranked::credit(world, killerUid, hero);
        ++hero.deaths;
        map.walkTarget = ranked::kOwnCamp;
    } else if (map.nodeType() == maptype::kTowerBattle) {
        map.walkTarget = mapplace::kFactionBattleRestart;
    } else {
        return false;
    }
    // The walk target is already the restart point, so the hero does not set off for wherever he
    // was heading when he fell. The camera comes last because it needs his new position.
    endStatus(hero);
    map.standHero();
    hero.teleport(map.walkTarget);
    map.centreCamera();
    return true;
}

bool checkMonterDied7(World& world, int killerUid, MonterObject& victim) {
    // Credit comes first, while the victim still has its old side and its place on the map.
    ranked::credit(world, killerUid, victim);
    const bool isTower = victim.kind == monsterid::kTower;
    if (victim.kind == monsterid::kCaptain) {
        world.removeHeroEp(victim);
        world.say(ChatColour::Yellow, formatText(world.player.inLanguage("[%s] bị tiêu diệt", "[%s] is slain"),
                                                 world.monsterName(monsterid::kChief)));
        addCaptainScore(world, victim.position());
    } else if (isTower && world.map.id() == mapid::kClanWar) {
        // The tower goes on, whole, for the other side. The result is still true, since it has
        // left the list that it died in.
        victim.refill();
        world.map.changeSide(victim);
        world.map.activate(victim);
    } else if (isTower && world.map.id() == mapid::kBattlefield) {
        const Text clan = victim.side == Side::Enemy ? Text::ClanB : Text::ClanA;
        world.removeHeroEp(victim);
        world.announce(ChatColour::Yellow, formatText("[%s %s] %s", world.monsterName(kTowerNamesake), world.text(clan),
                                                      world.text(Text::WasDestroyed)));
    } else {
        ranked::riseInCamp(world, victim);
        return false;
    }
    return true;
}

void checkMonterDied8(World& world, MonterObject& victim) {
    const auto obituary = [&](int kind) {
        return formatText("[%s] %s", world.monsterName(kind), world.text(Text::WasDestroyed));
    };
    const bool isTower = victim.kind == monsterid::kTower;
    // When the character's seal does not hold, the tower stays in its list and no result is
    // booked, for `end` would seal the character afresh.
    if (isTower && !world.game.isCharacterSealed()) return;

    world.removeHeroEp(victim);
    if (victim.kind == monsterid::kTurret) world.announce(ChatColour::Yellow, obituary(monsterid::kTurret));
    if (!isTower) return;
    world.say(ChatColour::Yellow, obituary(kTowerNamesake));
    FactionBattle::end(world, victim.side == Side::Enemy);
}

}  // namespace velor
