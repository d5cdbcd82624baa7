/*
 * Applies the passing of time to the hero, the other actors, potions, buffs and timed skills, one
 * step for each call. The steps share the hero actor, the player's effect and skill lists, and the
 * host's bars. Several of them make calls that can kill the hero, change the map or leave the
 * world, so loops and later steps look at `visit.over()` or `world.hasLeft()` before they touch
 * more. The counters live in the records themselves, so an extra call in the same tick or second
 * would make time run faster.
 */
#include "world/loop/upkeep.h"

#include <algorithm>

#include "core/action_delegate.h"
#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "world/actors/actor_walk.h"
#include "world/combat/casting.h"
#include "world/combat/combat_numbers.h"
#include "world/combat/consumables.h"
#include "world/combat/deaths.h"
#include "world/combat/status.h"
#include "world/combat/vitals.h"
#include "world/world.h"

namespace velor {
namespace {

/// Poison and wasting have no killer.
constexpr int kNoKiller = 0;

// Reached from tendHeroStatus() while the poison has ticks left. The order matters: the hurt comes
// first, then automatic healing gets its chance, and a replenishment that works ends the step
// before death is checked.
void poisonHero(World& world) {
    const auto visit = world.visit();
    const MonterObject& hero = *world.map.heroActor;
    if (hero.statusDot >= 1) {
        if (!changeVital(world, Vital::Hp, -hero.statusDot)) return;
        addHpView(world, hero.statusDot, NumberColour::Plain, hero.position());
    }
    if (autoReplenishIfLow(world, Vital::Hp) || visit.over() || checkDied(world, kNoKiller)) return;
    if (world.host.bars().hp().value <= 0) world.leave("kill 21");
}

// A debuff is lifted in the tick that takes its count from 1 to 0. Those already at 0 are passed
// over, so none is lifted twice.
void countDebuffs(MonterObject& actor, const PlayerClass& player) {
    for (Debuff& debuff : actor.debuffs) {
        if (debuff.ticksLeft >= 1 && --debuff.ticksLeft == 0) {
            actor.liftDebuff(debuff, player.skillOpens.find(debuff.skillId));
        }
    }
}

// Regeneration goes before debuffs and status. A negative hpRegen can kill, and the step then
// returns at once, so a dead actor is not poisoned as well.
void tendActor(World& world, MonterObject& actor) {
    if (actor.hpRegen != 0 && actor.statusType != Element::Earth) {
        actor.gainHp(actor.hpRegen);
        if (actor.hp < 1) return settleDeath(world, actor, kNoKiller);
    }
    countDebuffs(actor, world.player);

    if (actor.statusType == Element::Neutral) return;
    // The tick that finds the count used up ends the status and deals no poison damage.
    if (actor.statusTicks <= 0) return endStatus(actor);
    if (actor.statusType != Element::Poison) return;
    actor.gainHp(-actor.statusDot);
    addHpView(world, actor.statusDot, NumberColour::Red, actor.position() - Vec2{0, 20});
    if (actor.hp < 1) settleDeath(world, actor, kNoKiller);
}

/// Takes the first effect that has run out off the list, and gives its id; 0 when there is none.
int takeExpired(std::vector<HotroObject>& effects) {
    const auto expired = std::ranges::find_if(effects, [](const HotroObject& e) { return e.secondsLeft <= 0; });
    if (expired == effects.end()) return 0;
    // Read before the erase, which destroys the element that `expired` points to.
    const int id = expired->skillId;
    effects.erase(expired);
    return id;
}

bool hasSummon(const MapClass& map, int kind) {
    return std::ranges::any_of(map.allies, [kind](const MonterObject* ally) {
        return ally->isActive() && !ally->isHeroLike && ally->kind == kind;
    });
}

/// Calls `tend` with each skill's definition and record. The list may be rebuilt on the way.
template <class Tend>
void forEachSkill(World& world, const SkillList& skills, Tend tend) {
    const auto visit = world.visit();
    // An index, with the size read anew on each pass, stands up to a rebuilt list where an
    // iterator would dangle.
    for (std::size_t i = 0; i < skills.size() && !visit.over(); ++i) {
        if (SkillObjectOpen* skill = world.player.skillOpens.find(skills[i]->skillId)) {
            tend(*skill, *skills[i]);
        }
    }
}

}  // namespace

void tendHeroStatus(World& world) {
    MonterObject& hero = *world.map.heroActor;
    if (hero.statusType == Element::Neutral) return;
    if (hero.statusTicks < 1) return endStatus(hero);
    if (hero.statusType == Element::Poison) poisonHero(world);
}

// Running costs 7 a tick, so 100 points last 15 ticks. Standing still with running switched on
// refreshes by 1. Moving at a run in a town or the class home neither costs nor refreshes.
void tendStamina(World& world) {
    constexpr int kRunningCost = 7;
    HeroBars& bars = world.host.bars();
    const MapClass& map = world.map;
    if (!map.running || !map.heroActor->moving) {
        bars.updateTp(1);
        if (!map.running && bars.stamina().value >= bars.stamina().max) world.host.menuRunCallback();
    } else if (!maptype::isTown(map.nodeType()) && map.nodeType() != maptype::kClassHome) {
        bars.updateTp(-kRunningCost);
        if (bars.stamina().value > 0) return;
        // The booster is tried under auto-play alone; if that succeeds, running stays on.
        const bool revived = world.player.autoPlay && world.host.ring().updateHpMp(AutoUse::LuckBooster);
        if (!revived) world.host.menuRunCallback();
    }
}

void tendRest(World& world) {
    constexpr int kTicksToRecover = 60;
    if (!world.map.relaxing) return;
    HeroBars& bars = world.host.bars();
    // Each tick gives a sixtieth of the bar, but at least 1: a maximum of 600 gives 10, and one of
    // 45 gives 1 where whole-number division would give 0. When a change returns false, the rest
    // is skipped.
    if (changeVital(world, Vital::Hp, std::max(1, bars.hp().max / kTicksToRecover)) &&
        changeVital(world, Vital::Mp, std::max(1, bars.mp().max / kTicksToRecover))) {
        bars.updateTp(bars.stamina().max / kTicksToRecover);
    }
}

void tendRegeneration(World& world) {
    if (world.map.heroActor->statusType == Element::Earth) return;
    // This value may be negative and drain the hero, hence the hasLeft() test before the next
    // change.
    if (world.player.hpRegenTick != 0) changeVital(world, Vital::Hp, world.player.hpRegenTick);
    if (world.player.mpRegenTick >= 1 && !world.hasLeft()) changeVital(world, Vital::Mp, world.player.mpRegenTick);
}

// A potion that starts at 5 is counted down before each dose, so it doses at 4, 3, 2 and 1 and is
// then taken off the list.
void tendPotions(World& world) {
    std::vector<HotroObject>& potions = world.player.itemHotros;
    for (std::size_t i = 0; i < potions.size() && !world.hasLeft(); ++i) {
        --potions[i].secondsLeft;
        // Passing a copy keeps the dose's data valid even if the list changes during the call.
        applyPotion(world, HotroObject(potions[i]));
    }
    // The first dose came with the drink, so a potion ends a tick early.
    std::erase_if(potions, [](const HotroObject& potion) { return potion.secondsLeft <= 1; });
}

void tendActors(World& world, const ActorList& actors) {
    const auto visit = world.visit();
    walkUntil(actors, [&](MonterObject& actor) {
        if (actor.isActive()) tendActor(world, actor);
        return visit.over();
    });
}

void tendSupportEffects(World& world) {
    PlayerClass& player = world.player;
    for (HotroObject& effect : player.skillHotros) --effect.secondsLeft;

    bool buffEnded = false;
    // The search starts from the front each time, so the list may change between rounds. An id of
    // 0 ends the loop.
    while (const int id = takeExpired(player.skillHotros)) {
        world.map.heroActor->removeBuff(id);
        world.hub.updateHeroUpc(false);
        if (world.hasLeft()) return;
        if (id == item::kExpBooster && player.autoPlay && player.autoOption7) {
            world.host.ring().updateHpMp(AutoUse::ExpBooster);
        }
        // Noted here and acted on once after the loop, so several buffs that end together cause
        // one renewal. Ids from the limit up do not count.
        buffEnded |= id < skill::kSupportIdLimit;
    }
    const bool inTown = isOneOf(world.map.nodeType(), maptype::kMainTown, maptype::kLesserTown);
    if (buffEnded && player.autoPlay && !inTown && !world.hasLeft()) world.host.ring().updateBuff();
}

void tendPassiveSkills(World& world) {
    forEachSkill(world, world.player.passiveSkills50, [&](SkillObjectOpen& skill, const SkillObject& learned) {
        // A skill that is locked, or has no point yet, does nothing by itself.
        if (learned.level < 1) return;
        const int level = learned.totalLevel();
        // A skill fires in the call that finds its count at 0, so a cooldown of 10 means one
        // firing in every 11 calls.
        if (skill.cooldownLeft > 0) {
            --skill.cooldownLeft;
        } else if (skill.skillType == SkillType::TimedBuff) {
            addHotro(world, skill.id, level, skill.eValue);
            skill.cooldownLeft = skill.cooldown;
        } else if (skill.skillType == SkillType::TimedAttack) {
            beginAtk50(world, skill, level);
            skill.cooldownLeft = skill.cooldown;
        }
    });
}

void tendSkillCooldowns(World& world) {
    forEachSkill(world, world.player.cooldownSkills, [&](SkillObjectOpen& skill, const SkillObject&) {
        // The ring gets the count after it is lowered, so the last update passes 0. A missing
        // summon is looked for in a later call, once the count is found at 0.
        if (skill.cooldownLeft > 0) {
            world.host.ring().updateTimeControl(skill.id, --skill.cooldownLeft, true);
        } else if (skill.skillType == SkillType::Summon && !hasSummon(world.map, skill.effects[0].base)) {
            world.autoSum(skill.effects[0].base);
        }
    });
}

}  // namespace velor
