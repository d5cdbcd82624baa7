/*
 * Rolls the numbers of new monsters and allies, and lays curses on them or lifts them. A roll
 * starts from base stats that grow with level, goes through the changes for its variant, and ends
 * with a band chosen by the hero's resets; only then is current HP filled from the maximum. Later
 * steps multiply or overwrite what earlier ones set, and stats become whole numbers again after
 * each factor, so the order of steps is part of the balance. The uid is left at 0 for the caller
 * to fill.
 */
#include "world/actors/actor_stats.h"

#include <algorithm>
#include <climits>
#include <span>

#include "core/definitions/skill_object_open.h"
#include "core/ids/monsters.h"
#include "core/ids/properties.h"
#include "engine/random.h"

namespace velor {
namespace {

/// Factors on attack and HP, which apply from some level or number of resets on.
struct Band {
    int from;
    float attack;
    float hp;
};

// Band tables must run from the highest `from` down, since applyBand takes the first row that
// fits. Here levels below 106 fit none and change nothing.
constexpr std::array kFighterLevelBands{Band{121, 1.7f, 1.7f}, Band{116, 1.5f, 1.5f}, Band{111, 1.3f, 1.3f},
                                        Band{106, 1.1f, 1.1f}};
constexpr std::array kBossLevelBands{Band{251, 1.7f, 3.5f}, Band{201, 1.7f, 2.5f}, Band{121, 1.7f, 1.7f},
                                     Band{116, 1.5f, 1.5f}, Band{111, 1.3f, 1.3f}, Band{106, 1.1f, 1.1f}};

// The INT_MIN row catches whatever is left, so every boss gets some factor. With 20 resets the row
// from 15 applies, and attack and HP fall to 0.4 of their value.
constexpr std::array kBossResetBands{Band{260, 0.9f, 2.0f}, Band{220, 0.9f, 1.7f},    Band{180, 0.9f, 1.5f},
                                     Band{130, 0.9f, 1.2f}, Band{110, 0.9f, 0.9f},    Band{85, 0.8f, 0.8f},
                                     Band{60, 0.7f, 0.7f},  Band{45, 0.6f, 0.6f},     Band{30, 0.5f, 0.5f},
                                     Band{15, 0.4f, 0.4f},  Band{INT_MIN, 0.3f, 0.3f}};
// Attack keeps its factor of 1 throughout, and the resets touch HP alone: 25 resets give 0.7.
constexpr std::array kMonsterResetBands{Band{50, 1, 1},    Band{40, 1, 0.9f}, Band{30, 1, 0.8f},
                                        Band{20, 1, 0.7f}, Band{10, 1, 0.6f}, Band{INT_MIN, 1, 0.5f}};
constexpr std::array kAllyResetBands{Band{90, 1, 1},           Band{75, 1, 0.8f},    Band{60, 0.8f, 0.7f},
                                     Band{45, 0.7f, 0.6f},     Band{30, 0.6f, 0.5f}, Band{15, 0.5f, 0.4f},
                                     Band{INT_MIN, 0.4f, 0.3f}};

/// How a figure of a hero class fights. A 0 leaves the stat as it is.
struct ClassTraits {
    int firstSkill;
    int secondSkill;
    int critPct = 0;
    int moveSpeed = 0;
    int hpRegen = 0;
    int attackDelay = 0;
};

// Rows follow the kinds from kFirstHeroFigure on, and applyClassTraits indexes them by that
// distance. Fields left out are 0 and so keep the stat.
constexpr std::array kClassTraits{
    ClassTraits{skill::kCurlingSpirits, skill::kIceShards},
    ClassTraits{skill::kOrbitingBlades, skill::kBladeRain, 35},
    ClassTraits{skill::kVolley, skill::kArrowRain, 0, 260},
    ClassTraits{skill::kSlashFan, skill::kStormStar, 0, 260, 20},
    ClassTraits{skill::kBendingArcs, skill::kSnakingShots, 0, 260},
    ClassTraits{skill::kPulsingOrbs, 0, 40, 260, 0, 15},
    ClassTraits{skill::kChainLightning, 0, 35},
};

constexpr float kChampionChance = 0.07f;

void multiply(int& stat, float factor) {
    // A factor of 1 is skipped to spare the stat the trip through float, which cannot hold every
    // whole number above 16777216; boss HP can be larger than that.
    if (factor != 1) stat = toInt(static_cast<float>(stat) * factor);
}

void strengthen(ActorStats& stats, float attack, float hp) {
    multiply(stats.attack, attack);
    multiply(stats.maxHp, hp);
}

void applyBand(ActorStats& stats, std::span<const Band> bands, int value) {
    // A level of 118 in the fighter table passes 121 and stops at 116, for a factor of 1.5.
    const auto band = std::ranges::find_if(bands, [value](const Band& b) { return value >= b.from; });
    if (band != bands.end()) strengthen(stats, band->attack, band->hp);
}

/// What fighters and bosses share: thick armour, and little patience with statuses.
void harden(ActorStats& stats, float vulnerabilityDivisor, Random& random) {
    // A rolled 14 becomes 4 with the divisor 3.5.
    stats.statusVuln = toInt(static_cast<float>(stats.statusVuln) / vulnerabilityDivisor);
    multiply(stats.statusTime, 0.5f);
    // This replaces the defence rolled in rollBase, and does not add to it: the result lies
    // between 65 and 80.
    stats.defencePct = toInt(random.unit() * 15 + 65);
}

/// How the base stats grow with the level.
struct Growth {
    float attackPerLevel;
    float attackPerSquare;
    float attackSpread;
    float hpPerSquare;
    float hpPerLevel;
    float defenceSpread;
    float leastDefence;
};

// Defence starts between 20 and 40 for monsters, and between 30 and 40 for allies.
constexpr Growth kMonsterGrowth{0.08f, 0.01f, 0.05f, 6, 20, 20, 20};
constexpr Growth kAllyGrowth{0.15f, 0.03f, 0.15f, 7, 22, 10, 30};

ActorStats rollBase(int kind, int level, const Growth& growth, Random& random) {
    const auto l = static_cast<float>(level);
    // Stats that are not set below keep the defaults of the struct, such as a move speed of 150
    // and an attack delay of 200.
    ActorStats stats;
    stats.kind = kind;
    stats.level = level;
    // A monster of level 100 gets 8 + 3 + 101 = 112, and up to 5 more by chance.
    stats.attack = toInt(growth.attackPerLevel * l + 3 + growth.attackPerSquare * l * (l + 1) +
                         random.unit() * growth.attackSpread * l);
    // At level 100 a monster has (600 + 20) * 100 + 30 = 62030, and up to 1500 more by chance.
    stats.maxHp = toInt((growth.hpPerSquare * l + growth.hpPerLevel) * l + 30 + random.unit() * 15 * l);
    stats.defencePct = toInt(random.unit() * growth.defenceSpread + growth.leastDefence);
    stats.statusVuln = toInt(random.unit() * 10 + 7);
    stats.statusTime = toInt(random.unit() * 40 + 40);
    stats.critPct = 25;
    stats.hit = toInt(30 * l + 300);
    stats.evasion = toInt(24 * l + 250);
    stats.chaseDelay = 200;
    stats.wanderDelay = 200;
    return stats;
}

void applyClassTraits(ActorStats& stats, Random& random) {
    const ClassTraits& traits = kClassTraits[static_cast<std::size_t>(stats.kind - monsterid::kFirstHeroFigure)];
    // Half of the 100 outcomes choose the second skill. A class without one takes its first, and
    // makes no roll.
    stats.skillId = traits.secondSkill != 0 && random.below(100) >= 50 ? traits.secondSkill : traits.firstSkill;
    if (traits.critPct != 0) stats.critPct = traits.critPct;
    if (traits.moveSpeed != 0) stats.moveSpeed = traits.moveSpeed;
    if (traits.hpRegen != 0) stats.hpRegen = traits.hpRegen;
    if (traits.attackDelay != 0) stats.attackDelay = traits.attackDelay;
}

void makeHeroLike(ActorStats& stats, float attack, float hp, Random& random) {
    stats.isHeroLike = true;
    stats.u16 = toInt(random.unit() * 3 + 3);
    stats.attackDelay = 20;
    stats.moveSpeed = 240;
    multiply(stats.hit, 1.5f);
    stats.chaseDelay = 40;
    stats.wanderDelay = 30;
    // The caller's factors come before the level bands, and the two multiply: a monster of level
    // 112 gets 1.2 and then 1.3 on attack.
    strengthen(stats, attack, hp);
    applyBand(stats, kFighterLevelBands, stats.level);
    harden(stats, 3.5f, random);
    // Must come last, so that the traits of a class replace the general values set above, such as
    // a move speed of 260 instead of 240.
    if (monsterid::isHeroFigure(stats.kind)) applyClassTraits(stats, random);
}

void applyBossKind(ActorStats& stats, Random& random) {
    // A boss with a hero's figure takes the traits of its class, which replace values from
    // makeBoss: a crit chance of 35 instead of 50, for example. The cases below are not looked at.
    if (monsterid::isHeroFigure(stats.kind)) return applyClassTraits(stats, random);
    switch (stats.kind) {
        case monsterid::kRabbit:
            // Cuts down the boss factors already applied. No skill is set, so this boss strikes
            // plain blows.
            stats.attack /= 50;
            stats.maxHp /= 10;
            stats.attackDelay = 120;
            break;
        case monsterid::kSorcerer: stats.skillId = skill::kIceShards; break;
        case monsterid::kCaptain: stats.skillId = skill::kSnakingShots; break;
        case monsterid::kTurret:
            stats.skillId = skill::kBlastArrow;
            stats.attackDelay = 120;
            break;
        case monsterid::kFactionDragon:
            stats.skillId = skill::kFactionStorm;
            multiply(stats.maxHp, 1.5f);
            break;
        // Of the 100 outcomes, 74 give ice shards and 26 blade rain.
        default: stats.skillId = random.below(100) >= 26 ? skill::kIceShards : skill::kBladeRain;
    }
}

void makeBoss(ActorStats& stats, int heroResets, Random& random) {
    stats.isBoss = true;
    strengthen(stats, 1.5f, 70);
    harden(stats, 3, random);
    stats.moveSpeed = 190;
    stats.attackDelay = 60;
    stats.hpRegen = 20;
    stats.critPct = 50;
    applyBand(stats, kBossLevelBands, stats.level);
    // Comes after the general boss values, which it may replace, and before the level rules below,
    // which have the last word.
    applyBossKind(stats, random);
    if (stats.level >= 250 && heroResets >= 100) stats.reflect = 1;
    // Multiplies once more on top of the level bands, and sets regeneration to 100 whatever the
    // kind had chosen.
    if (stats.level >= 100) {
        strengthen(stats, 1.6f, 1.6f);
        stats.hpRegen = 100;
    }
    // Placed at the end to override the delay of 60 and any that came with the kind.
    if (isBetween(stats.kind, monsterid::kWorldDragon, monsterid::kDemon)) stats.attackDelay = 40;
}

void makeElite(ActorStats& stats) {
    stats.isElite = true;
    strengthen(stats, 1.1f, 70);
    // Doubles the base roll of 20 to 40, so an elite has 40 to 80. It does not go through harden.
    stats.defencePct *= 2;
    stats.moveSpeed = 170;
    stats.attackDelay = 100;
    stats.hpRegen = 5;
    stats.skillId = skill::kSlashFan;
}

void makePlain(ActorStats& stats, Random& random) {
    if (stats.kind == monsterid::kTower) {
        multiply(stats.maxHp, 50);
        // A fixed value that replaces the roll.
        stats.defencePct = 50;
        stats.statusVuln = -100;
    } else if (stats.kind == monsterid::kMiniBoss) {
        const bool grown = stats.level >= 30;
        // The HP factor is 10 below level 30 and 15 from there on, save at exactly 90, where it is
        // 100; levels 89 and 91 get 15.
        strengthen(stats, grown ? 1.5f : 1.1f, stats.level == 90 ? 100 : grown ? 15 : 10);
        multiply(stats.defencePct, grown ? 1.5f : 1.3f);
        stats.attackDelay = 100;
        stats.skillId = skill::kSlashFan;
    } else if (random.unit() < kChampionChance) {
        stats.isChampion = true;
        strengthen(stats, 1.3f, 8);
        multiply(stats.defencePct, 1.2f);
        stats.attackDelay = 150;
    }
}

}  // namespace

int rollUid(int kind, Random& random) {
    // Starting from 2 keeps the result away from 0, which marks an inactive actor. The three
    // random parts spread the numbers widely but do not rule out a repeat.
    float uid = random.unit() * 9999999 + 2;
    uid += random.unit() * 9999999;
    uid += random.unit() * static_cast<float>(kind) * 9999;
    return toInt(uid);
}

ActorStats rollMonster(int kind, int level, Variant variant, Difficulty difficulty, Random& random) {
    ActorStats stats = rollBase(kind, level, kMonsterGrowth, random);
    switch (variant) {
        case Variant::HeroLike: makeHeroLike(stats, 1.2f, 10, random); break;
        case Variant::Boss: makeBoss(stats, difficulty.heroResets, random); break;
        case Variant::Elite: makeElite(stats); break;
        case Variant::Plain: makePlain(stats, random); break;
    }
    // Reads the flags that the variant has just set. A mini boss has neither, so it falls under
    // the milder table for monsters.
    if (stats.isBoss || stats.isHeroLike) {
        applyBand(stats, kBossResetBands, difficulty.heroResets);
    } else {
        applyBand(stats, kMonsterResetBands, difficulty.heroResets);
        // On maps of level 1 ordinary monsters, champions included, lose all evasion; elites keep
        // theirs.
        if (!stats.isElite && difficulty.mapLevel == 1) stats.evasion = 0;
    }
    // Copied at the end, after the last change to the maximum, so that the monster starts with
    // full HP.
    stats.hp = stats.maxHp;
    return stats;
}

ActorStats rollAlly(int kind, int level, Difficulty difficulty, Random& random) {
    ActorStats stats = rollBase(kind, level, kAllyGrowth, random);
    makeHeroLike(stats, 3.2f, 5, random);
    // Runs after makeHeroLike, so the strike replaces any skill chosen there, and the factor of 50
    // comes on top of the earlier 5.
    if (monsterid::isSummon(kind)) {
        stats.skillId = skill::kSavageStrike;
        multiply(stats.maxHp, 50);
    }
    applyBand(stats, kAllyResetBands, difficulty.heroResets);
    stats.hp = stats.maxHp;
    return stats;
}

void updateBuaMonter(ActorStats& stats, const SkillEffect& effect, int level, int sign) {
    constexpr int kLastAttackPct = 3151;
    // A curse of 100 % could not be undone.
    constexpr int kMostAttackCut = 99;

    const int code = effect.code;
    // With base 10 and 2 per level, level 5 gives 20. A curse must be lifted with the same level
    // it was laid with, or another amount is taken back.
    const int value = effect.base + effect.perLevel * level;
    // Wrapping addition lets the opposite sign restore the exact number even if the sum went past
    // the range of int.
    const auto raise = [&](int& stat) { stat = wrappingAdd(stat, sign * value); };
    const auto lower = [&](int& stat) { stat = wrappingAdd(stat, -sign * value); };

    if (isBetween(code, prop::kPhysicalDamagePct, kLastAttackPct) || code == prop::kDamagePct) {
        // The cap keeps the factor at 0.01 or more, so that lifting does not divide by 0. A value
        // of 25 turns an attack of 200 into 150, and lifting gives 150 / 0.75 = 200.
        const float factor = 1 - static_cast<float>(std::min(value, kMostAttackCut)) / 100;
        const auto attack = static_cast<float>(stats.attack);
        stats.attack = toInt(sign == 1 ? attack * factor : attack / factor);
    } else if (isBetween(code, prop::kForceResist, prop::kFireResist) || code == prop::kAllResists) {
        // Takes off points, not a share: defence 70 with a value of 20 becomes 50. Each of these
        // resistances lowers the one defence stat.
        lower(stats.defencePct);
    } else if (isBetween(code, prop::kStunTime, prop::kBurnTime)) {
        raise(stats.statusTime);
    } else {
        switch (code) {
            case prop::kEvasion: lower(stats.evasion); break;
            case prop::kHitRating: lower(stats.hit); break;
            case prop::kHpRegen: lower(stats.hpRegen); break;
            case prop::kMoveSpeed: lower(stats.moveSpeed); break;
            case prop::kPowerStrikeChance: lower(stats.critPct); break;
            case prop::kReflect: lower(stats.reflect); break;
            // Raised where the others are lowered, because a longer delay is what weakens the
            // target.
            case prop::kAttackDelay: raise(stats.attackDelay); break;
            case prop::kToughness: raise(stats.statusTime2); break;
            // Codes not named here change nothing, whether the curse is laid or lifted.
            default: break;
        }
    }
}

void updateBuaMonter(ActorStats& stats, const SkillObjectOpen& curse, int level, int sign) {
    for (const SkillEffect& effect : curse.effects) updateBuaMonter(stats, effect, level, sign);
}

}  // namespace velor
