/*
 * Carries out the hero's casts. beginAtk interrupts what the hero was doing, takes the mana and
 * only then hands support skills to their own functions, or strikes a pose and launches a shot. A
 * refused payment leaves before any of that, so nothing is cast unpaid. beginAtk50 shares the
 * launch but skips payment and pose.
 */
#include "world/combat/casting.h"

#include "core/gameplay_delegate.h"
#include "core/ids/sounds.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "world/combat/damage.h"
#include "world/combat/hero_patterns.h"
#include "world/combat/hero_stance.h"
#include "world/combat/support_skills.h"
#include "world/combat/vitals.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr float kPlainAttackReach = 50;
constexpr int kPlainAttackHits = 2;

// The result is false on each path, so that payMana can return it directly. Message and sound are
// left out once the hero has left.
bool refuseForMana(World& world) {
    if (world.hasLeft()) return false;
    world.say(ChatColour::Red, world.text(Text::NotEnoughMana));
    world.game.openSound(sound::kNoMana);
    return false;
}

bool payMana(World& world, int cost) {
    // A true answer here refuses the cast before the cost is even compared with the mana.
    if (autoReplenishIfLow(world, Vital::Mp)) return refuseForMana(world);
    if (world.host.bars().mp().value < cost) {
        // The replenishing does not rescue this cast, which is still refused; it can only help a
        // later one.
        autoReplenish(world, Vital::Mp);
        return refuseForMana(world);
    }
    // A cost below 1 counts as unpaid, and a false from changeVital also cancels the cast.
    return cost >= 1 && changeVital(world, Vital::Mp, -cost);
}

void launch(World& world, SkillType type, const Launch& shot, int level, const Aim& aim) {
    const MonterObject& hero = *world.map.heroActor;
    addFire(world, type,
            {.shot = shot,
             .level = level,
             .caster = hero.position(),
             .casterZ = hero.z(),
             .aim = aim.point,
             .targetUid = aim.targetUid});
}

void attack(World& world, SkillType type, const Launch& shot, int level, float reach, const MonterObject* target) {
    strikePose(world, sound::kAttack);
    launch(world, type, shot, level, target ? aimAt(world, *target, reach) : searchPossAttack(world, reach));
}

}  // namespace

bool beginAtk(World& world, const SkillObjectOpen* skill, int level, MonterObject* target) {
    if (world.hasLeft()) return false;
    interruptHero(world);
    const HeroObject& hero = world.hero();
    if (!skill) {
        // The plain attack costs no mana and takes the lower bound of the hero's damage without a
        // roll.
        const Launch swing{
            .skillId = skill::plainAttack(hero.heroClass), .blow = {hero.damageMinB}, .hitsLeft = kPlainAttackHits};
        attack(world, SkillType::Area, swing, 1, kPlainAttackReach, target);
        return true;
    }

    // The cost grows with the level: an oValue of 10 and a jValue of 2 at level 5 cost 20.
    if (!payMana(world, skill->oValue + level * skill->jValue)) return false;
    switch (skill->skillType) {
        case SkillType::Summon: addTrieuhoi(world, *skill, level); break;
        case SkillType::Curse: addBua(world, *skill, level, target); break;
        case SkillType::Buff: addBuff(world, *skill, level); break;
        default:
            attack(world, skill->skillType, shotOf(*skill, rollBlow(hero, *skill, level, world.random)), level,
                   static_cast<float>(skill->range), target);
    }
    return true;
}

void beginAtk50(World& world, const SkillObjectOpen& skill, int level) {
    Blow blow = rollBlow(world.hero(), skill, level, world.random);
    // Without this value the timed shot brings no chance of a status from the skill's second
    // effect. The shot below is homing whatever the skill's own type.
    blow.effectValue = 0;
    launch(world, SkillType::Homing, shotOf(skill, blow), level,
           searchPossAttack(world, static_cast<float>(skill.range)));
}

}  // namespace velor
