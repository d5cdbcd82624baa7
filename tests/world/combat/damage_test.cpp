/*
 * Pins the arithmetic of damage, experience and gold on literal stats, with no running world. The
 * functions that roll get a scripted list of random draws and take them in a set order, so adding,
 * dropping or swapping a draw shifts the outcomes after it. A second argument to ScriptedRandom
 * answers the draws beyond the list. Expected values are exact, which makes caps and rounding part
 * of what is pinned.
 */
#include "world/combat/damage.h"

#include <gtest/gtest.h>

#include "core/ids/properties.h"
#include "support/sample_player.h"
#include "support/scripted_random.h"
#include "world/actors/actor_stats.h"
#include "world/loot/kill_worth.h"

namespace velor {
namespace {

/// After the listed draws: no miss, no critical hit and no bonus.
constexpr float kHigh = 0.999f;

TEST(Damage, TheChanceToMissFallsByBandsOfHitOverEvasion) {
    const struct {
        int lead;
        float chance;
    } kBands[]{{-20, 0.23f},  {-19, 0.17f},  {399, 0.17f},  {400, 0.12f},  {800, 0.08f},
               {1200, 0.05f}, {1999, 0.03f}, {2000, 0.02f}, {90000, 0.02f}};
    for (const auto& band : kBands) {
        const auto damageAt = [&](float draw) {
            ScriptedRandom random({draw}, kHigh);
            return getSatthuong3({100}, {.hitRating = 500 + band.lead}, {.evasion = 500, .defencePct = 20}, random);
        };
        // The two draws lie just below the band's chance and exactly on it, so a miss takes a draw
        // strictly below the chance. A lead of 399 still misses at 0.17, while 400 already belongs
        // to the 0.12 band. The 240 is 100 less 20 per cent, times three.
        EXPECT_EQ(damageAt(band.chance - 0.001f), 0) << band.lead;
        EXPECT_EQ(damageAt(band.chance), 240) << band.lead;
    }
}

TEST(Damage, TheHerosDefenceResistAndReductionApplyInTurn) {
    const struct {
        Blow blow;
        int defence, iceResist, reduction, expected;
    } kCases[]{
        {{1200}, 100, 0, 0, 1000},  // Twice against a big hit,
        {{900}, 100, 0, 0, 800},    // once against a middling one,
        {{150}, 100, 0, 0, 75},     // and never more than half.
        {{1000, Element::Ice}, 0, 120, 0, 100},
        {{1000, Element::Ice}, 0, -50, 0, 1500},
        {{1000, Element::Fire}, 0, 90, 0, 1000},
        {{10}, 0, 0, 95, 1},
        {{1200, Element::Ice}, 100, 50, 10, 450},
    };
    // Resist slot 3 answers to Ice, as the Fire row with 90 there goes through whole. A resist of
    // 120 still lets 100 of 1000 pass, which is a cap of 90 per cent. The last row shows the
    // order: 1200 - 2 * 100 = 1000, half of that is 500, and 10 per cent off leaves 450.
    for (const auto& test : kCases) {
        HeroTotals hero{.damageReductionPct = test.reduction, .defence = test.defence};
        hero.resist[3] = test.iceResist;
        ScriptedRandom random({}, kHigh);
        EXPECT_EQ(getSatthuong2(test.blow, {}, hero, random), test.expected) << test.blow.damage;
    }
}

TEST(Damage, TheHerosBonusesCompoundAndTheShadowCopyFollows) {
    PlayerClass player;
    addSampleDefinitions(player);
    HeroObject& hero = startSampleCharacter(player).hero;
    // Pierce comes off the target's defence: 40 - 15 = 25 per cent, which takes 1600 to 1200, the
    // base of the larger results below.
    hero.armourPierce = 15;
    hero.critChance = hero.procChanceA = player.procChance = 50;
    hero.stat177 = 25;
    hero.stat37 = 15;
    const auto hit = [&](int damage, std::initializer_list<float> draws) {
        ScriptedRandom random(draws);
        // The field starts equal to the argument, and the call has to leave it equal to the damage
        // it returns.
        player.bonusDamageTotal = damage;
        const HeroHit result = getSatthuong(player, damage, {.defencePct = 40, .burning = true}, random);
        EXPECT_EQ(player.bonusDamageTotal, result.damage);
        return std::pair(result.damage, result.colour);
    };

    // Draws: the miss, the burn, the critical hit, the excellent hit, the power strike.
    EXPECT_EQ(hit(1600, {kHigh, 0, kHigh, kHigh, kHigh}), std::pair(1200, NumberColour::Red));
    EXPECT_EQ(hit(1600, {kHigh, 0.85f, 0, kHigh, 0}), std::pair(3750, NumberColour::Blue));
    EXPECT_EQ(hit(1600, {kHigh, 0, 0, 0}), std::pair(3600, NumberColour::Green));
    // 2,000,000,000 * 0.75 * 3 is 4.5 billion, beyond an int, so the result stops at the maximum
    // instead of wrapping.
    EXPECT_EQ(hit(2'000'000'000, {kHigh, 0, 0, 0}).first, std::numeric_limits<int>::max());
}

TEST(Damage, ACastRollsTheWeaponsRangeOrTheSkillsOwn) {
    const HeroTotals hero{.damageMinA = 100,
                          .damageMaxA = 200,
                          .damageMinB = 40,
                          .damageMaxB = 80,
                          .attr4DamageMin = 100,
                          .attr4DamageMax = 300,
                          .stat191 = 5,
                          .stat362 = 10};
    const SkillObjectOpen slash{.effects = {{{prop::kPhysicalDamagePct, 20, 10}}}};
    const SkillObjectOpen frost{.effects = {{{prop::kSkillDamage, 20, 10}, {317, 10, 2}, {prop::kIceDamage, 9, 2}}}};
    const auto roll = [&](const SkillObjectOpen& skill, float draw) {
        ScriptedRandom random({}, draw);
        const Blow blow = rollBlow(hero, skill, 3, random);
        return std::tuple(blow.damage, blow.elementCode, blow.effectValue);
    };

    EXPECT_EQ(roll(slash, 0.5f), std::tuple(90, Element::Force, 0));
    EXPECT_EQ(roll(slash, 0), std::tuple(120, Element::Force, 0));  // A maximal roll.
    // At level 3 the 50 is 20 + 3 * 10 and the 16 is 10 + 3 * 2. The 150 is the middle of
    // damageMinA to damageMaxA, and the factor 2 is the middle of 100 to 300 per cent. The draw of
    // 0 below takes the top of both, 200 and 3.
    EXPECT_EQ(roll(frost, 0.5f), std::tuple(2 * (50 + 150) + 2 * 20, Element::Ice, 16));
    EXPECT_EQ(roll(frost, 0), std::tuple(3 * (50 + 200) + 3 * 20, Element::Ice, 16));
}

TEST(Damage, ReflectionIsSofterOnTheHero) {
    // A call for an actor takes one draw, which scales the 100 reflected between a half and the
    // whole. A call for the hero takes that draw only after a first one of at least 0.666. His
    // stat328 comes off the percentage: 10 - 5 leaves 50 of 1000, halved to 25.
    ScriptedRandom random({0, kHigh, 0.665f, 0.666f, 0, 0.666f, 0});
    EXPECT_EQ(reflectedOnActor(1000, 10, random), 50);
    EXPECT_EQ(reflectedOnActor(1000, 10, random), 99);
    EXPECT_EQ(reflectedOnHero(1000, 10, {.stat328 = 5}, random), 0);
    EXPECT_EQ(reflectedOnHero(1000, 10, {.stat328 = 5}, random), 25);
    EXPECT_EQ(reflectedOnHero(1000, 10, {.stat328 = 50}, random), 2);
}

TEST(KillWorth, ExperienceGoesByRankLevelGapBonusAndKiller) {
    const struct {
        ActorStats victim;
        int heroLevel, bonus;
        bool byHero;
        int expected;
    } kCases[]{
        {{.level = 10}, 60, 0, true, 500},
        {{.level = 10}, 61, 0, true, 250},
        {{.level = 60, .isChampion = true}, 9, 0, true, 5400},
        {{.level = 10, .isElite = true}, 10, 200, true, 8100},
        {{.level = 10, .isElite = true}, 10, 201, true, 2700},
        {{.level = 40, .isBoss = true}, 100, 50, false, 6300},
        {{.level = 300, .isBoss = true}, 300, 0, true, 0},
    };
    // A level gap of 50 pays in full and 51 pays half, and a bonus of 201 counts as none. The row
    // for the level 40 boss combines the rules: 40 * 420 = 16800, halved for the gap, raised by 50
    // per cent to 12600, then halved to 6300 because the hero did not make the kill.
    for (const auto& test : kCases) {
        HeroObject hero;
        hero.level = test.heroLevel;
        hero.stat248 = test.bonus;
        EXPECT_EQ(killExperience(test.victim, hero, test.byHero), test.expected);
    }
}

TEST(KillWorth, HoursOfAutoPlayDryUpOnlyTheSmallPurses) {
    HeroObject hero;
    hero.stat14 = 100;
    ScriptedRandom random({}, 0.25f);
    // The doubling comes from stat14 at 100. The plain purse is still paid at 180 and gone at 181,
    // where champion and boss purses stay; a kill that is not the hero's pays a tenth.
    EXPECT_EQ(rollKillGold({.level = 40}, hero, true, 180, random), 2 * 17);
    EXPECT_EQ(rollKillGold({.level = 40}, hero, true, 181, random), 0);
    EXPECT_EQ(rollKillGold({.level = 40, .isChampion = true}, hero, true, 181, random), 2 * 1100);
    EXPECT_EQ(rollKillGold({.level = 40, .isBoss = true}, hero, false, 181, random), 2 * 12000 / 10);
}

}  // namespace
}  // namespace velor
