/*
 * Works out what a blow costs its victim, with all chance drawn from the Random passed in.
 * rollBlow makes the hero's raw blow from skill and stats, and getSatthuong then fits it to the
 * target; getSatthuong2 handles an actor's blow on the hero, and getSatthuong3 one actor's blow on
 * another. All three roll for a miss first and apply defence before a critical hit, and since
 * percentages are taken of the damage so far, changing the order of steps changes the result. The
 * reflections start from the damage they are given, not from a new blow.
 */
#include "world/combat/damage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/ids/properties.h"
#include "core/player_class.h"
#include "engine/random.h"
#include "rules/stats/stat_math.h"

namespace velor {
namespace {

/// An effect's code less this is its element.
constexpr int kElementCodeOffset = prop::kPoisonDamage - raw(Element::Poison);
constexpr int kRatingPerBandPoint = 20;
constexpr int kMostResist = 90;
constexpr int kMostBurnBonus = 30;
constexpr int kActorDamageFactor = 3;

float real(int value) {
    return static_cast<float>(value);
}

// Added in 64 bits, so that a sum beyond the range of int stays at its limit.
int sum(int a, int b) {
    return saturate(std::int64_t{a} + b);
}

/// `percent` of `value`, rounded down.
int percentOf(int percent, int value) {
    // Rounds towards minus infinity, which matters for negative percentages: -5 percent of 50 is
    // -2.5 and becomes -3.
    return toInt(std::floor(real(percent) / 100 * real(value)));
}

int bandOf(int hit, int evasion) {
    // Hit 500 against evasion 100 gives band 20. The division cuts towards zero, so a shortfall of
    // less than 20 still counts as band 0 and not as outclassed.
    return saturate(std::int64_t{hit} - evasion) / kRatingPerBandPoint;
}

bool misses(int band, Random& random) {
    constexpr float kOutclassed = 0.23f;
    constexpr int kBandWidth = 20;
    constexpr std::array kChances{0.17f, 0.12f, 0.08f, 0.05f, 0.03f, 0.02f};
    if (band < 0) return random.unit() < kOutclassed;
    // Bands 0 to 19 miss with 17 percent, 20 to 39 with 12, and from 100 on the last entry holds,
    // so even the best rating misses 2 times in 100.
    return random.unit() < kChances[std::min<std::size_t>(band / kBandWidth, kChances.size() - 1)];
}

/// A critical hit of a monster or an ally does half as much again, up to double.
int withCritical(int damage, int critChance, Random& random) {
    if (!random.chance(real(critChance))) return damage;
    return toInt((50 + random.unit() * 50) * real(damage) / 100 + real(damage));
}

int afterDefence(int damage, int defence) {
    // Of a damage of 100, a defence of 5 counts double and leaves 90, one of 30 leaves 70, and
    // from 50 on half always gets through. A negative defence adds damage, hence the 64 bits and
    // the saturation.
    if (defence < damage / 10) return saturate(damage - 2 * std::int64_t{defence});
    return defence < damage / 2 ? damage - defence : damage / 2;
}

int resistAgainst(const HeroTotals& hero, Element element) {
    // These elements have their own entry, counted from 1; the others share resistOther. The cap
    // lets at least a tenth of the damage through.
    const bool hasOwnResist = isBetween(element, Element::Force, Element::Fire);
    return std::min(hasOwnResist ? hero.resist[raw(element) - 1] : hero.resistOther, kMostResist);
}

float between(int least, int most, Random& random) {
    return real(least) + random.unit() * real(most - least);
}

float rollMainDamage(const HeroTotals& hero, const SkillEffect& effect, int level, Random& random) {
    const bool maximal = random.chance(real(hero.stat362));
    // This kind of effect raises the weapon's damage: a value of 50 turns a weapon roll of 200
    // into 300. The other kinds add their value to the base damage and scale the sum by the attr4
    // percentage.
    if (effect.code == prop::kPhysicalDamagePct) {
        const float weapon = maximal ? real(hero.damageMaxB) : between(hero.damageMinB, hero.damageMaxB, random);
        return real(effectAt(effect, level).value + 100) / 100 * weapon;
    }
    if (maximal) return real(hero.attr4DamageMax) / 100 * real(effectAt(effect, level).value + hero.damageMaxA);
    const float percent = between(hero.attr4DamageMin, hero.attr4DamageMax, random);
    return percent / 100 * (real(effectAt(effect, level).value) + between(hero.damageMinA, hero.damageMaxA, random));
}

float rollElementDamage(const HeroTotals& hero, const SkillEffect& effect, int level, Random& random) {
    if (effect.code < 1) return 0;
    // Rolled apart from the main damage, so one part of a blow can be maximal without the other.
    const bool maximal = random.chance(real(hero.stat362));
    const float factor =
        (maximal ? real(hero.attr4DamageMax) : between(hero.attr4DamageMin, hero.attr4DamageMax, random)) / 100;
    if (!isBetween(effect.code, prop::kPoisonDamage, prop::kFireDamage)) return factor;
    // Must follow the order of the property codes from kPoisonDamage on, as the code's distance
    // from it is the index.
    const std::array added{hero.stat189, hero.stat190, hero.stat191, hero.stat192};
    return factor * real(effectAt(effect, level).value + added[effect.code - prop::kPoisonDamage]);
}

/// From the whole part of `base` to twice that.
int rollReflection(float base, Random& random) {
    // A base below 1 yields 0; a base of 2.5 counts as 2 and gives 2 to 4.
    const float least = real(toInt(base));
    return toInt(random.unit() * least + least);
}

}  // namespace

Element elementOf(const SkillObjectOpen& skill) {
    // The third effect, if there is one, decides the element. Only without it does the first tell
    // a physical skill from a neutral one.
    if (skill.effects[2].code >= 1) return static_cast<Element>(skill.effects[2].code - kElementCodeOffset);
    return skill.effects[0].code == prop::kPhysicalDamagePct ? Element::Force : Element::Neutral;
}

Blow rollBlow(const HeroTotals& hero, const SkillObjectOpen& skill, int level, Random& random) {
    const float main = rollMainDamage(hero, skill.effects[0], level, random);
    const float elemental = rollElementDamage(hero, skill.effects[2], level, random);
    const SkillEffect& status = skill.effects[1];
    // Both parts are added as floats and converted once. The second effect supplies the status
    // value, or 0 when the skill has none.
    return {toInt(elemental + main), elementOf(skill), status.code >= 1 ? effectAt(status, level).value : 0};
}

HeroHit getSatthuong(PlayerClass& player, int damage, const Defences& target, Random& random) {
    const HeroTotals& hero = player.hero();
    // stat181 is added to the band, not to the rating, so each point is worth 20 points of rating.
    if (misses(sum(hero.stat181, bandOf(hero.hitRating, target.evasion)), random)) return {};

    // Keeps damage and the player's running total in step. Reductions pass through here too and
    // lower the total.
    const auto add = [&](int amount) {
        damage = sum(damage, amount);
        player.bonusDamageTotal = sum(player.bonusDamageTotal, amount);
    };
    // A defence of 30 against a pierce of 10 takes 20 percent: 500 becomes 400. When the pierce is
    // the larger the percentage turns negative and the blow gains damage.
    add(saturate(-std::int64_t{percentOf(target.defencePct - hero.armourPierce, damage)}));
    if (target.burning) add(percentOf(random.below(kMostBurnBonus), damage));
    if (random.chance(real(hero.critChance))) add(damage);

    // At most one of the two procs applies: the second is rolled only when the first has failed.
    // The colour tells the caller which it was.
    if (random.chance(real(hero.procChanceA))) {
        add(percentOf(hero.stat177 + 10 + hero.stat37, damage));
        return {damage, NumberColour::Green};
    }
    if (random.chance(real(player.procChance))) {
        add(percentOf(hero.stat177, damage));
        return {damage, NumberColour::Blue};
    }
    return {damage, NumberColour::Red};
}

int getSatthuong2(const Blow& blow, const Striker& striker, const HeroTotals& hero, Random& random) {
    if (misses(bandOf(striker.hitRating, hero.evasionRating), random)) return 0;
    // Damage 200 against a defence of 40 leaves 160, a resistance of 25 leaves 120, and without a
    // critical hit a reduction of 10 percent leaves 108.
    int damage = afterDefence(blow.damage, hero.defence);
    damage = toInt(real(damage) - real(resistAgainst(hero, blow.elementCode)) / 100 * real(damage));
    damage = withCritical(damage, striker.critChance, random);
    if (hero.damageReductionPct < 1) return damage;
    // Never below 1 here, since 0 stands for a miss.
    return std::max(1, toInt(real(damage) - real(hero.damageReductionPct) * real(damage) / 100));
}

int getSatthuong3(const Blow& blow, const Striker& striker, const Defences& target, Random& random) {
    if (misses(bandOf(striker.hitRating, target.evasion), random)) return 0;
    // Triple damage, with the defence as a percentage: 100 against a defence of 40 gives 300 - 120
    // = 180. The blow's element is not looked at.
    const float full = kActorDamageFactor * real(blow.damage);
    return withCritical(toInt(full - real(target.defencePct) / 100 * full), striker.critChance, random);
}

int reflectedOnActor(int damage, int reflect, Random& random) {
    // The divisor of 200 makes half the percentage the least and the full percentage the most:
    // 1000 damage with a reflect of 10 returns 50 to 100.
    return rollReflection(real(damage) * real(reflect) / 200, random);
}

int reflectedOnHero(int damage, int reflect, const HeroTotals& hero, Random& random) {
    constexpr float kEscapeChance = 0.666f;
    // Rolled before anything else, so about two hits in three return nothing whatever the stats
    // are.
    if (random.unit() < kEscapeChance) return 0;
    // stat328 works against the reflection. With 1000 damage and a net of 0 to -3 the base is 5,
    // which gives 5 to 10; the base shrinks further below -3 and again below -9.
    const int net = reflect - hero.stat328;
    if (net >= 1) return reflectedOnActor(damage, net, random);
    // However well the hero is guarded, a little comes back.
    return rollReflection(real(damage) * (net < -9 ? 0.0025f : net < -3 ? 0.00375f : 0.005f), random);
}

int regainedOnKill(int points, int maximum) {
    // Points count in whole eighths: 20 points make 2 steps, and each restores an eighth of the
    // maximum, so 250 of 1000. Fewer than 8 points restore nothing.
    return points < 1 ? 0 : toInt(real(points / 8) * real(maximum) * 0.125f);
}

}  // namespace velor
