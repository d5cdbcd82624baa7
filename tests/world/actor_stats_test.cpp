/*
 * Pins down the numbers that rollMonster() gives a new monster, and the way updateBuaMonter() lays
 * a curse on those stats and lifts it again. The monsters are rolled with random draws held at one
 * half, so the expected figures are exact. A curse goes on with sign 1 and comes off with sign -1,
 * and the second call has to find its way back from the changed stats, the curse and its level.
 */
#include "world/actors/actor_stats.h"

#include <climits>

#include <gtest/gtest.h>

#include "core/definitions/skill_object_open.h"
#include "core/ids/monsters.h"
#include "core/ids/properties.h"
#include "support/scripted_random.h"

namespace velor {
namespace {

/// With every draw at one half.
ActorStats middling(int kind, int level, Variant variant, Difficulty difficulty) {
    ScriptedRandom random({}, 0.5f);
    return rollMonster(kind, level, variant, difficulty, random);
}

TEST(ActorStats, GrowWithLevelVariantAndResets) {
    // Before its variant, a monster of level 20 has attack 9 and 2980 HP; one of 90 has 94 and 51105.
    struct Row {
        int kind, level;
        Variant variant;
        int resets;
        int attack, maxHp, defencePct, skillId;
    };
    // HP is the level's base times a factor. The wolf's 2980 is halved at 9 resets, and taken 70
    // times for the elite and 35 times for the boss. The rabbit boss gets a tenth of a boss's
    // factor: 51105 * 3.5 = 178867.5, cut to 178867.
    const Row rows[] = {
        {monsterid::kWolf, 20, Variant::Plain, 50, 9, 2980, 30, 0},
        {monsterid::kWolf, 20, Variant::Plain, 9, 9, 1490, 30, 0},
        {monsterid::kWolf, 20, Variant::Elite, 50, 9, 208'600, 60, skill::kSlashFan},
        {monsterid::kWolf, 20, Variant::Boss, 30, 6, 104'300, 72, skill::kIceShards},
        {monsterid::kRabbit, 90, Variant::Boss, 30, 1, 178'867, 72, 0},
        {monsterid::kTower, 20, Variant::Plain, 50, 9, 149'000, 50, 0},
        {monsterid::kMiniBoss, 20, Variant::Plain, 50, 9, 29'800, 39, skill::kSlashFan},
        {monsterid::kMiniBoss, 90, Variant::Plain, 50, 141, 5'110'500, 45, skill::kSlashFan},
        {raw(HeroClass::Archer), 20, Variant::HeroLike, 30, 5, 14'900, 72, skill::kArrowRain},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "row " << &row - rows);
        const ActorStats stats = middling(row.kind, row.level, row.variant, {.heroResets = row.resets, .mapLevel = 20});
        EXPECT_EQ(stats.attack, row.attack);
        EXPECT_EQ(stats.maxHp, row.maxHp);
        EXPECT_EQ(stats.hp, row.maxHp);
        EXPECT_EQ(stats.defencePct, row.defencePct);
        EXPECT_EQ(stats.skillId, row.skillId);
    }
}

TEST(ActorStats, OnlyOrdinaryMonstersOfTheFirstFieldsCannotEvade) {
    EXPECT_EQ(middling(monsterid::kWolf, 1, Variant::Plain, {.mapLevel = 1}).evasion, 0);
    EXPECT_EQ(middling(monsterid::kWolf, 1, Variant::Elite, {.mapLevel = 1}).evasion, 274);
    EXPECT_EQ(middling(monsterid::kWolf, 1, Variant::Plain, {.mapLevel = 5}).evasion, 274);
}

TEST(ActorStats, HighBossesReflectAgainstVeteransAndNeverOverflow) {
    EXPECT_EQ(middling(monsterid::kDemon, 250, Variant::Boss, {.heroResets = 99}).reflect, 0);
    EXPECT_EQ(middling(monsterid::kDemon, 250, Variant::Boss, {.heroResets = 100}).reflect, 1);
    // HP for such a level would not fit an int, so it stops at the largest one.
    EXPECT_EQ(middling(monsterid::kDemon, 2000, Variant::Boss, {.heroResets = 260}).maxHp, INT_MAX);
}

TEST(ActorStats, ACurseIsUndoneByItsOppositeSign) {
    SkillObjectOpen curse;
    // Each effect is a property, a base and a gain per level. At level 8 the attack loses 10 + 5 *
    // 8 = 50 percent and the defence 4 + 1 * 8 = 12 points.
    curse.effects = {{{prop::kDamagePct, 10, 5}, {prop::kAllResists, 4, 1}, {prop::kChillTime, 7, 0}, {160, 3, 0}}};
    ActorStats own = middling(monsterid::kWolf, 20, Variant::Plain, {});
    own.attack = 1000;

    ActorStats stats = own;
    updateBuaMonter(stats, curse, 8, 1);
    EXPECT_EQ(stats.attack, 500);
    EXPECT_EQ(stats.defencePct, own.defencePct - 12);
    EXPECT_EQ(stats.statusTime, own.statusTime + 7);
    EXPECT_EQ(stats.attackDelay, own.attackDelay + 3);
    // Undoing has to divide by the half that was left: adding 50 percent to 500 would give 750,
    // not 1000.
    updateBuaMonter(stats, curse, 8, -1);
    EXPECT_EQ(stats, own);
}

TEST(ActorStats, NoCurseTakesTheWholeAttack) {
    ActorStats stats{.attack = 100'000};
    const SkillEffect overkill{prop::kDamagePct, 150, 0};
    // 150 percent is held at 99, so 1000 is left; from an attack of 0 nothing could be restored.
    // An error of 1 here grows to 100 on the way back, which is why the second tolerance is wider.
    updateBuaMonter(stats, overkill, 1, 1);
    EXPECT_NEAR(stats.attack, 1000, 1);
    updateBuaMonter(stats, overkill, 1, -1);
    EXPECT_NEAR(stats.attack, 100'000, 100);
}

}  // namespace
}  // namespace velor
