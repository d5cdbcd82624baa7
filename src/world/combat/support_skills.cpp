/*
 * Carries out the casts that are not shots: buffs, curses, summons, the aura and the passive
 * skills that answer an event. Most casts strike the pose first and then act on the hero or on
 * enemies around an aim. Passive skills come in through addPhongthich50_55, which can lead on to
 * addBuff for the stun ring. Steps that may make the hero leave the world are followed by a check
 * of hasLeft.
 */
#include "world/combat/support_skills.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>

#include "core/action_delegate.h"
#include "core/gameplay_delegate.h"
#include "core/ids/sounds.h"
#include "core/player_class.h"
#include "engine/random.h"
#include "rules/stats/stat_math.h"
#include "world/combat/combat_numbers.h"
#include "world/combat/consumables.h"
#include "world/combat/hero_stance.h"
#include "world/combat/status.h"
#include "world/combat/vitals.h"
#include "world/map/map_points.h"
#include "world/shots/blasts.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr float kBlinkDistance = 250;
constexpr float kBlinkMargin = 30;
constexpr SparkRing kStunningRing = stunningRing(30);

constexpr float kCurseRadius = 80;
constexpr int kMostCursed = 3;
constexpr int kMostDrainPercent = 50;
constexpr int kDauntFrames = 25;
constexpr int kSleepFrames = 30;

constexpr float kSummonScatter = 100;

/// Frees the hero and throws it forwards.
void blink(World& world) {
    MonterObject& hero = *world.map.heroActor;
    world.game.openSound(sound::kCurse);
    if (hero.statusType != Element::Neutral) endStatus(hero);
    // The sine is negated because a heading of a quarter turn leads towards smaller y.
    const Vec2 forwards{std::cos(hero.heading), -std::sin(hero.heading)};
    const Vec2 landing = hero.position() + forwards * kBlinkDistance;
    // Keeps the landing inside the map: on a width of 1000, a jump from x = 900 to 1150 ends at
    // 970.
    hero.teleport(glm::clamp(landing, Vec2{kBlinkMargin}, world.map.size() - kBlinkMargin));
    world.map.followHero();
    if (world.map.minimapShown()) world.host.scrollMinimap();
}

void drain(World& world, MonterObject& enemy, int percent) {
    // The cap applies first: 80 percent of 1000 HP drains 500. At most half is taken, rounded
    // down, so a drain cannot kill and no death needs settling. A share below 1 does nothing.
    const int amount = saturate(std::int64_t{std::min(percent, kMostDrainPercent)} * enemy.hp / 100);
    if (amount < 1) return;
    enemy.gainHp(-amount);
    addHpView(world, amount, NumberColour::Red, scatter(enemy.position(), 40, world.random));
    changeVital(world, Vital::Hp, amount);
}

void curse(World& world, MonterObject& enemy, const SkillObjectOpen& skill, int level) {
    if (isOneOf(skill.id, skill::kDaunt, skill::kSleep) &&
        world.random.chance(static_cast<float>(effectAt(skill.effects[0], level).value))) {
        // The roll above is the only test; the enemy's resistance in updateHieuung2 is not asked.
        inflictStatus(enemy, Element::Earth, skill.id == skill::kDaunt ? kDauntFrames : kSleepFrames);
    }
    auto slot = std::ranges::find(enemy.debuffs, skill.id, &Debuff::skillId);
    if (slot != enemy.debuffs.end()) {
        // A curse already on the enemy just has its time renewed, and keeps the level it was first
        // cast with.
        slot->ticksLeft = skill.eValue;
        return;
    }
    slot = std::ranges::find(enemy.debuffs, 0, &Debuff::skillId);
    // A skill id of 0 marks a free slot. When all are taken the new curse is dropped.
    if (slot == enemy.debuffs.end()) return;
    *slot = {skill.id, level, skill.eValue};
    enemy.addBuff2(skill.id);
    updateBuaMonter(enemy, skill, level, 1);
}

bool isReady(const SkillObject& learned, const SkillObjectOpen* skill, SkillType event) {
    return skill && skill->skillType == event && learned.level > 0 && skill->cooldownLeft < 1;
}

}  // namespace

void addBuff(World& world, const SkillObjectOpen& skill, int level) {
    // A blink returns early, without the pose and without a lasting effect.
    if (skill.id == skill::kBlink) {
        blink(world);
        return;
    }
    strikePose(world, sound::kCurse);
    const Vec2 hero = world.map.heroActor->position();
    if (skill.id == skill::kStunRing) world.projectiles.addSparkRing(kStunningRing, hero, Team::Hero);
    if (skill.id == skill::kHealingBurst) addSkillNo2(*world.map.root, skill.id, hero);
    addHotro(world, skill.id, level, skill.eValue);
}

void addBua(World& world, const SkillObjectOpen& skill, int level, MonterObject* target) {
    strikePose(world, sound::kCurse);
    // A given target is aimed at exactly, whatever its distance; otherwise the skill's range
    // limits the aim.
    const Aim aim = target ? aimAt(world, *target, std::numeric_limits<float>::max())
                           : searchPossAttack(world, static_cast<float>(skill.range));
    const bool drains = skill.id == skill::kDrainLife;
    if (drains) addSkillNo2(*world.map.root, skill.id, aim.point);

    int cursed = 0;
    for (MonterObject* enemy : world.map.enemies) {
        if (!enemy->isActive() || glm::distance(enemy->position(), aim.point) > kCurseRadius) continue;
        if (drains) {
            drain(world, *enemy, effectAt(skill.effects[0], level).value);
        } else {
            curse(world, *enemy, skill, level);
            // Counts an enemy even if its slots were full. Drains are not counted, so they reach
            // every active enemy in the radius.
            ++cursed;
        }
        if (cursed == kMostCursed || world.hasLeft()) return;
    }
}

void addTrieuhoi(World& world, const SkillObjectOpen& skill, int level) {
    strikePose(world, sound::kCurse);
    MapClass& map = world.map;
    const int kind = skill.effects[0].base;
    // Not through World::removeHeroEp, which would have auto-play summon it a second time.
    for (MonterObject* ally : ActorList(map.allies)) {
        // The loop runs over a copy of the list, because removing an ally changes the original.
        if (ally->kind == kind) map.removeActor(*ally);
    }

    const Vec2 spot = withinWalls(scatter(map.heroActor->position(), kSummonScatter, world.random), map.size());
    MonterObject* summon = map.addHeroEp(kind, 5 * level + 5, spot);
    if (!summon) return;
    map.addEffChar(0, summon->position());
    summon->isHeroLike = false;
    // Half of the summon's own value is added to the hero's total: 150 and an own attack of 200
    // make 250. HP works the same way.
    summon->attack = world.hero().stat375 + summon->attack / 2;
    summon->hp = summon->maxHp = world.hero().stat241 + summon->maxHp / 2;
    summon->showHp();
}

void beginVongsang(World& world, const SkillObjectOpen* aura) {
    world.hub.updateHeroUpc(false);
    // The update above may leave the world, so the hero is fetched only after this check.
    if (world.hasLeft()) return;
    MonterObject& hero = *world.map.heroActor;
    // The old aura goes first, so that two never overlap; a null aura just removes it.
    hero.removeChild(MonterObject::kSkillAuraTag);
    if (aura) hero.addBuff2(aura->id, MonterObject::kSkillAuraTag, world.player.mountOn);
}

void addPhongthich50_55(World& world, SkillType event) {
    if (world.hasLeft() || world.host.bars().hp().value < 1) return;
    for (const SkillPtr& learned : world.player.passiveSkills50) {
        SkillObjectOpen* skill = world.player.skillOpens.find(learned->skillId);
        // isReady also rules out a null skill before sValue is read. With an sValue of 30, a roll
        // above 30 moves on to the next skill and starts no cooldown.
        if (!isReady(*learned, skill, event) || world.random.unit() * 100 > skill->sValue) continue;

        const int level = learned->totalLevel();
        skill->cooldownLeft = skill->cooldown;
        addHotro(world, skill->id, level, skill->eValue);
        const SkillObjectOpen* ring = world.player.skillOpens.find(skill::kStunRing);
        if (skill->id == skill::kStunningProc && ring && !world.hasLeft()) addBuff(world, *ring, level);
        // One event sets off one passive skill at most, the first in the list that is ready and
        // passes its roll.
        return;
    }
}

}  // namespace velor
