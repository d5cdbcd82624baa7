/*
 * Changes the hero's HP and MP and handles what follows when HP runs out. changeVital derives the
 * guard and passes it to updateTHMP, which checks the arguments before changeBar moves the bar and
 * compares it with the value noted in thmpValue. A change that fails any of this leaves the world,
 * so a caller that gets false must stop. checkDied refills the bars by the same path before it
 * decides where the hero goes on.
 */
#include "world/combat/vitals.h"

#include <algorithm>

#include "core/gameplay_delegate.h"
#include "core/ids/maps.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "world/maps/battles.h"
#include "world/maps/map_rules.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kLossBase = 41;
constexpr int kGainBase = 42;
/// What `thmpValue` holds between changes.
constexpr int kVitalsSettled = -7919;
constexpr float kExpLostByDeath = 0.1f;

Gauge gaugeOf(World& world, Vital kind) {
    return kind == Vital::Hp ? world.host.bars().hp() : world.host.bars().mp();
}

bool changeBar(World& world, Vital kind, int amount, int guardBase) {
    HeroBars& bars = world.host.bars();
    const int barGuard = guard::barChange(amount, guardBase);
    world.player.thmpValue = gaugeOf(world, kind).value;
    if (!(kind == Vital::Hp ? bars.updateHp(amount, guardBase, barGuard)
                            : bars.updateMp(amount, guardBase, barGuard))) {
        return false;
    }
    const Gauge bar = gaugeOf(world, kind);
    // Summed in 64 bits, so that a large gain cannot overflow. At 80 of 100 a gain of 50 expects
    // 130, which a bar at its maximum of 100 satisfies; a loss of 100 expects -20, which 0
    // satisfies.
    const std::int64_t expected = std::int64_t{world.player.thmpValue} + amount;
    return bar.value == expected || (amount > 0 ? bar.value == bar.max && expected >= bar.max : bar.value == 0);
}

bool refill(World& world) {
    HeroBars& bars = world.host.bars();
    bars.updateTp(bars.stamina().max);
    return changeVital(world, Vital::Hp, bars.hp().max) && changeVital(world, Vital::Mp, bars.mp().max);
}

void loseExperience(World& world) {
    HeroObject& hero = world.hero();
    const int loss = std::max(0, toInt(static_cast<float>(hero.exp) * kExpLostByDeath));
    hero.exp = std::max(0, hero.exp - loss);
    world.host.bars().showExp(hero.exp, world.game.getExp(hero.level));
    world.host.chat().addExp(-loss);
}

}  // namespace

bool updateTHMP(World& world, Vital kind, int amount, int guardBase, int guard) {
    if (world.hasLeft()) return false;
    const bool sound = guard == guard::vitals(kind, amount, guardBase) && isOneOf(kind, Vital::Hp, Vital::Mp) &&
                       amount != 0 && changeBar(world, kind, amount, guardBase);
    if (!sound) {
        world.leave("kill vitals");
        return false;
    }
    world.player.thmpValue = kVitalsSettled;
    return true;
}

bool changeVital(World& world, Vital kind, int amount) {
    // updateTHMP would refuse 0 and leave the world, so 0 is answered here: true as long as the
    // world has not been left.
    if (amount == 0) return !world.hasLeft();
    const int guardBase = amount < 0 ? kLossBase : kGainBase;
    return updateTHMP(world, kind, amount, guardBase, guard::vitals(kind, amount, guardBase));
}

bool autoUseThirdButton(World& world) {
    return world.player.autoOption2 && world.map.nodeType() == maptype::kField &&
           world.host.ring().updateHpMp(AutoUse::ThirdButton);
}

bool autoReplenish(World& world, Vital kind) {
    if (!world.player.autoPlay) return false;
    const auto visit = world.visit();
    const bool drank = world.host.ring().updateHpMp(kind == Vital::Hp ? AutoUse::HpButton : AutoUse::MpButton);
    return visit.over() || (!drank && autoUseThirdButton(world));
}

bool autoReplenishIfLow(World& world, Vital kind) {
    const Gauge bar = gaugeOf(world, kind);
    // 64 bits keep percent times maximum from overflowing. With 30 percent of 250 the limit is 75:
    // a bar at 74 counts as low, one at 75 does not.
    const std::int64_t percent = kind == Vital::Hp ? world.player.autoB1 : world.player.autoB2;
    return bar.value < percent * bar.max / 100 && autoReplenish(world, kind);
}

void interruptHero(World& world) {
    if (world.map.relaxing) world.host.menuRelaxCallback();
    world.host.closeProgress();
}

bool checkDied(World& world, int killerUid) {
    if (world.host.bars().hp().value > 0) return false;
    if (!refill(world)) return true;
    if (restartHeroInBattle(world, killerUid)) return false;
    if (!world.game.isCharacterSealed()) {
        world.leave("kill 13", "....Check data (3)....");
        return true;
    }

    CharObject& character = world.character();
    // Until goTo this is still the map of the death, so its type and its rules are read first. The
    // reseal has to follow the changes to the character, and the cancelled trip keeps autoMapBuy
    // from shopping in town.
    if (world.map.nodeType() == maptype::kField) loseExperience(world);
    if (character.savedMapId == 0) character.savedMapId = mapid::kRevivalTown;
    world.game.resealCharacter();
    rulesOf(world.map.id()).heroDied(world);
    world.trip.cancel();
    world.goTo(character.savedMapId);
    return true;
}

}  // namespace velor
