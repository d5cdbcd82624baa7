/*
 * Carries a blow through the damage roll, reflection, loss of HP, death and status, with one path
 * each for the hero's blows, blows between actors and blows on the hero. Since reflection and
 * deaths can end the visit, each path takes a visit token beforehand and stops once it is over.
 * Blows on the hero also raise wound flags, which forgetWounds clears and answerWounds turns into
 * passive skills.
 */
#include "world/combat/strikes.h"

#include "core/ids/maps.h"
#include "core/player_class.h"
#include "engine/random.h"
#include "world/combat/damage.h"
#include "world/combat/deaths.h"
#include "world/combat/status.h"
#include "world/combat/support_skills.h"
#include "world/combat/vitals.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr float kBossAnswerPercent = 25;
constexpr SparkRing kBossAnswer = stunningRing(70);

Defences defencesOf(const MonterObject& actor) {
    return {actor.evasion, actor.defencePct, actor.statusType == Element::Fire};
}

void loseHp(MonterObject& actor, int damage) {
    // The subtraction is done in 64 bits, so it cannot wrap. HP may go below 0, and callers test
    // for that.
    actor.hp = saturate(std::int64_t{actor.hp} - damage);
    if (actor.hp > 0) actor.showHp();
}

void healKiller(World& world, int killerUid) {
    MonterObject* killer = world.map.findActor(killerUid);
    if (killer && killer->u16 > 0) killer->gainHp(regainedOnKill(killer->u16, killer->maxHp));
}

/// True when that took the hero off the map.
bool heroFalls(World& world, int killerUid, std::string_view marker) {
    // checkDied has the first say. If the hero is still here with no HP after it, there was no
    // revival, and the world is left with the marker.
    const bool movedOn = checkDied(world, killerUid);
    if (!world.hasLeft() && world.host.bars().hp().value < 1) world.leave(marker);
    return movedOn || world.hasLeft();
}

bool reflectOnHero(World& world, int reflectorUid, int damage, int reflect) {
    const int amount = reflectedOnHero(damage, reflect, world.hero(), world.random);
    if (amount < 1) return false;
    // True here means that the attack ends, as it does for checkPhandon, so a failed change of HP
    // returns true.
    if (!changeVital(world, Vital::Hp, -amount)) return true;
    addHpView(world, amount, NumberColour::Plain, world.map.heroActor->position());
    if (world.host.bars().hp().value >= 1) return false;
    return autoReplenishIfLow(world, Vital::Hp) || heroFalls(world, reflectorUid, "kill 12");
}

/// Sends some of the damage back ("phản đòn") to the attacker. True when that ends the attack.
bool checkPhandon(World& world, int reflectorUid, int attackerUid, int damage, int reflect) {
    // Without reflection no search is made, and an attacker no longer on the map gets nothing
    // back.
    MonterObject* attacker = reflect > 0 ? world.map.findActor(attackerUid) : nullptr;
    if (!attacker) return false;
    if (attacker == world.map.heroActor) return reflectOnHero(world, reflectorUid, damage, reflect);

    const int amount = reflectedOnActor(damage, reflect, world.random);
    if (amount < 1) return false;
    if (reflectorUid == MonterObject::kHeroUid) addHpView(world, amount, NumberColour::Red, attacker->position());
    loseHp(*attacker, amount);
    if (attacker->hp > 0) return false;
    settleUnrewardedDeath(world, *attacker, reflectorUid);
    return true;
}

/// In the battle of the factions a blow fells one at most.
StrikeResult fell(World& world, MonterObject& victim, int killerUid) {
    // Must be taken before the death is settled, which may change the map. The victim is not
    // touched afterwards.
    const auto visit = world.visit();
    settleDeath(world, victim, killerUid);
    return visit.over() || world.map.nodeType() == maptype::kTowerBattle ? StrikeResult::Stop : StrikeResult::Killed;
}

void noteWound(World& world) {
    const Gauge hp = world.host.bars().hp();
    // Below half, strictly: 49 of 100 gives 98 < 100 and sets the flag, 50 does not. At 24 both
    // flags are set. Nothing is cleared here, so healing between blows does not undo a flag.
    if (std::int64_t{hp.value} * 2 < hp.max) world.player.combatFlag2 = true;
    if (std::int64_t{hp.value} * 4 < hp.max) world.player.combatFlag3 = true;
}

}  // namespace

StrikeResult strikeEnemy(World& world, MonterObject& enemy, const Blow& blow, std::string_view marker) {
    // Must be set before the roll, which applies its steps to this total too; the two results are
    // compared below.
    world.player.bonusDamageTotal = blow.damage;
    const HeroHit hit = getSatthuong(world.player, blow.damage, defencesOf(enemy), world.random);
    addHpView(world, hit.damage, hit.colour, enemy.position());
    if (hit.damage < 1) return StrikeResult::Missed;
    if (hit.damage != world.player.bonusDamageTotal) {
        world.leave(marker);
        return StrikeResult::Stop;
    }

    // Rolled before the boss loses HP, so even the blow that fells it can set off the ring.
    if (enemy.isBoss && world.random.chance(kBossAnswerPercent)) {
        world.projectiles.addSparkRing(kBossAnswer, enemy.position(), Team::Enemies);
    }
    const auto visit = world.visit();
    // Reflection comes before the loss of HP: if it ends the attack, the enemy keeps its HP.
    if (checkPhandon(world, enemy.uid, MonterObject::kHeroUid, hit.damage, enemy.reflect) || visit.over()) {
        return StrikeResult::Stop;
    }

    loseHp(enemy, hit.damage);
    if (enemy.hp < 1) return fell(world, enemy, MonterObject::kHeroUid);
    // The status gets the damage that landed, not the rolled one, so poison follows what the enemy
    // really lost.
    updateHieuung2(world, enemy, {hit.damage, blow.elementCode, blow.effectValue}, world.hero().stat331);
    enemy.moving = false;
    return StrikeResult::Wounded;
}

ActorStrike strikeActor(World& world, MonterObject& target, const Blow& blow, const Striker& striker) {
    const int damage = getSatthuong3(blow, striker, defencesOf(target), world.random);
    if (damage < 1) return {StrikeResult::Missed};
    // Unlike in strikeEnemy, the target loses its HP before reflecting, so attacker and target can
    // fall to the same blow.
    loseHp(target, damage);

    const auto visit = world.visit();
    const bool attackerFell = checkPhandon(world, target.uid, striker.ownerUid, damage, target.reflect);
    if (visit.over()) return {StrikeResult::Stop, attackerFell};

    if (target.hp > 0) {
        updateHieuung2(world, target, {damage, blow.elementCode, blow.effectValue}, 0);
        return {StrikeResult::Wounded, attackerFell};
    }
    // Before the death is settled, since that may change the map on which the killer is looked up.
    healKiller(world, striker.ownerUid);
    return {fell(world, target, striker.ownerUid), attackerFell};
}

StrikeResult strikeHero(World& world, const Blow& blow, const Striker& striker, Vec2 where, std::string_view marker) {
    // Even a blow that then misses interrupts the hero.
    interruptHero(world);
    const int damage = getSatthuong2(blow, striker, world.hero(), world.random);
    addHpView(world, damage, NumberColour::Plain, where);
    if (damage < 1) return StrikeResult::Missed;

    world.player.combatFlag1 = true;
    if (!changeVital(world, Vital::Hp, -damage)) return StrikeResult::Stop;
    const auto visit = world.visit();
    const bool attackerFell =
        checkPhandon(world, MonterObject::kHeroUid, striker.ownerUid, damage, world.hero().stat178);
    if (visit.over() || autoReplenishIfLow(world, Vital::Hp)) return StrikeResult::Stop;

    if (world.host.bars().hp().value < 1) {
        // The killer is healed first, because heroFalls may take the hero off the map.
        healKiller(world, striker.ownerUid);
        heroFalls(world, striker.ownerUid, marker);
        return StrikeResult::Stop;
    }
    updateHieuung(world, damage, blow.elementCode);
    noteWound(world);
    return attackerFell ? StrikeResult::Stop : StrikeResult::Wounded;
}

void forgetWounds(PlayerClass& player) {
    player.combatFlag1 = player.combatFlag2 = player.combatFlag3 = false;
}

// The flags are answered separately, so a hero who was hit and fell below a quarter sets off all
// three events. Call forgetWounds before the blows, or older wounds are answered again.
void answerWounds(World& world) {
    if (world.player.combatFlag1) addPhongthich50_55(world, SkillType::OnHurt);
    if (world.player.combatFlag2) addPhongthich50_55(world, SkillType::BelowHalfHp);
    if (world.player.combatFlag3) addPhongthich50_55(world, SkillType::BelowQuarterHp);
}

}  // namespace velor
