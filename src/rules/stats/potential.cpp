/*
 * Handles the points a hero may spend and what they are worth. Resets and level set a budget, and
 * unspentPotential compares the spending with it. updateTiemnang first repairs the points, then
 * computes the gains of the class from the repaired ones, and only then adds them to the stats. As
 * it adds rather than assigns, it must run once per reset of the stats, after the bonus points are
 * in.
 */
#include "rules/stats/potential.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "core/records/hero_object.h"
#include "engine/numbers.h"

namespace velor {
namespace {

constexpr int kMaxBonusPoints = 115;

struct Range {
    int least = 0;
    int most = 0;
};

/// What level and attributes add. Whole-number terms round down one by one; halves are kept until the end.
struct Growth {
    // Added to the B damage pair, while skillPercent goes to the attr4 pair. Classes that leave a
    // field out add 0 there.
    Range weaponDamage{};
    Range skillPercent{};
    float levelStat = 0;
    int hp = 0;
    float mp = 0;
    float hit = 0;
    float evasion = 0;
    int defence = 0;
    int attackSpeed = 0;
};

constexpr float whole(int value) {
    return static_cast<float>(value);
}

constexpr float half(int value) {
    return 0.5f * static_cast<float>(value);
}

Growth growthOf(const HeroObject& hero) {
    const int level = hero.level;
    const int str = attributeTotal(hero, attribute::kStrength);
    const int agi = attributeTotal(hero, attribute::kAgility);
    const int vit = attributeTotal(hero, attribute::kVitality);
    const int ene = attributeTotal(hero, attribute::kEnergy);
    // Only the halved part can leave a fraction: agility 21, level 10 and strength 7 give 31.5 +
    // 50 + 1 = 82.5.
    const float usualHit = half(3 * agi) + whole(5 * level + str / 4);

    // clang-format off
    switch (hero.heroClass) {
        case HeroClass::Mage:
            // With strength 45 and energy 90 this gives weapon damage 17 to 34 and skill percent
            // 10 to 22.
            return {.weaponDamage = {str / 20 + 15, str / 10 + 30}, .skillPercent = {ene / 9, ene / 4},
                    .levelStat = half(level), .hp = 5 * level + 4 * vit, .mp = whole(2 * (level + ene)),
                    .hit = usualHit, .evasion = whole(agi / 3), .defence = agi / 5, .attackSpeed = agi / 10};
        case HeroClass::Knight:
            return {.weaponDamage = {str / 8 + 15, str / 4 + 30},
                    .levelStat = whole(level), .hp = 10 * level + 8 * vit, .mp = half(level + ene),
                    .hit = usualHit, .evasion = whole(agi / 3), .defence = agi / 3, .attackSpeed = agi / 15};
        case HeroClass::Archer:
            // Strength and agility are added before dividing, so 7 and 9 give 16 / 8 = 2, where
            // separate terms would give 0 + 1.
            return {.weaponDamage = {(str + agi) / 8 + 15, (str + agi) / 4 + 30},
                    .levelStat = half(level), .hp = 5 * level + 4 * vit, .mp = whole(level + ene),
                    .hit = usualHit, .evasion = whole(agi / 4), .defence = agi / 10, .attackSpeed = agi / 30};
        case HeroClass::Spellblade:
            return {.weaponDamage = {str / 8 + ene / 12 + 15, str / 4 + ene / 8 + 30},
                    .skillPercent = {ene / 9, ene / 4},
                    .levelStat = half(level), .hp = 7 * level + 6 * vit, .mp = whole(level + ene),
                    .hit = usualHit, .evasion = whole(agi / 3), .defence = agi / 5, .attackSpeed = agi / 15};
        case HeroClass::Lord:
            return {.weaponDamage = {str / 7 + ene / 14 + 15, str / 5 + ene / 10 + 30},
                    .skillPercent = {ene / 9, ene / 5},
                    .levelStat = whole(level), .hp = 28 * level + 10 * vit, .mp = whole(level + ene),
                    .hit = usualHit, .evasion = half(5 * agi) + whole(5 * level + str / 6),
                    .defence = agi / 7, .attackSpeed = agi / 10};
        case HeroClass::Summoner:
            // The weapon damage is fixed; strength counts only towards the hit rating.
            return {.weaponDamage = {15, 30}, .skillPercent = {ene / 9, ene / 4},
                    .levelStat = whole(level), .hp = 5 * (level + vit), .mp = half(3 * (level + ene)),
                    .hit = whole(5 * level + agi + str / 4), .evasion = whole(agi / 4),
                    .defence = agi / 3, .attackSpeed = agi / 20};
        case HeroClass::Brawler:
            return {.weaponDamage = {str / 7 + ene / 15 + 15, str / 5 + ene / 12 + 30},
                    .levelStat = whole(level), .hp = 10 * level + 12 * vit, .mp = whole(level + ene),
                    .hit = half(5 * agi) + whole(5 * level + str / 4), .evasion = whole(agi / 10),
                    .defence = agi / 8, .attackSpeed = agi / 9};
        // Any other class gains nothing from level or attributes.
        default: return {};
    }
    // clang-format on
}

void settlePoints(HeroObject& hero) {
    // Comes before the budget check, where a negative entry would hide overspending: 500 and -400
    // sum to 100.
    for (int& points : hero.spentPoints) points = std::max(points, 0);
    if (unspentPotential(hero) < 0) hero.spentPoints = {};
    // Caps the bonus of each attribute by itself; a negative bonus stays as it is.
    for (int& points : hero.bonusPoints) points = std::min(points, kMaxBonusPoints);
}

}  // namespace

int rebirthPoints(int resets) {
    const std::int64_t count = resets;
    // Each tier carries on from the total of the one before, so the constants belong together: at
    // 75 both 150 * 75 and 100 * 75 + 3750 make 11250. The first and last tiers are open at one
    // end and are computed in 64 bits, while the middle ones fit an int.
    if (resets <= 75) return saturate(150 * count);
    if (resets <= 100) return 100 * resets + 3750;
    if (resets <= 125) return 75 * resets + 6250;
    if (resets <= 150) return 50 * resets + 9375;
    return saturate(25 * count + 13125);
}

int potentialBudget(const HeroObject& hero) {
    return saturate(rebirthPoints(hero.resets) + std::int64_t{pointsPerLevel(hero.heroClass)} * hero.level);
}

int unspentPotential(const HeroObject& hero) {
    // The sum starts from a 64-bit zero, which makes each addition 64 bits wide.
    return saturate(potentialBudget(hero) -
                    std::accumulate(hero.spentPoints.begin(), hero.spentPoints.end(), std::int64_t{0}));
}

int attributeTotal(const HeroObject& hero, int index) {
    const auto at = static_cast<std::size_t>(index);
    return wrappingAdd(hero.spentPoints[at], hero.bonusPoints[at]);
}

void updateTiemnang(HeroObject& hero) {
    settlePoints(hero);
    const Growth growth = growthOf(hero);
    // Adds first and converts once, so a half in the gain is not rounded on its own.
    const auto grow = [](int& stat, float gain) { stat = toInt(static_cast<float>(stat) + gain); };

    hero.damageMinB += growth.weaponDamage.least;
    hero.damageMaxB += growth.weaponDamage.most;
    hero.attr4DamageMin += growth.skillPercent.least;
    hero.attr4DamageMax += growth.skillPercent.most;
    hero.hpMax += growth.hp;
    hero.defence += growth.defence;
    hero.stat49 += growth.attackSpeed;
    grow(hero.levelStat, growth.levelStat);
    grow(hero.mpMax, growth.mp);
    grow(hero.hitRating, growth.hit);
    grow(hero.evasionRating, growth.evasion);
}

}  // namespace velor
