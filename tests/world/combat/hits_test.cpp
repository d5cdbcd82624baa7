/*
 * Runs blows, reflections, statuses, boss patterns and monster behaviour through a live arena and
 * reads the outcome from hit points, projectile lists and the current map. The fixture fixes the
 * dice and strips the hero's defences, so a blow's damage is known in advance. Tests that need a
 * certain branch set dice.fixed to a draw that picks it, and those that need time to pass step
 * frames or wait on a condition. A hero's death moves him to the revival town at once, so several
 * tests use the map id to tell whether he died.
 */
#include <gmock/gmock.h>

#include "core/ids/items.h"
#include "engine/assets.h"
#include "engine/font.h"
#include "engine/nodes/armature.h"
#include "engine/nodes/label.h"
#include "engine/stage.h"
#include "engine/strings.h"
#include "support/sample_player.h"
#include "world/ai/actor_attack.h"
#include "world/combat/area_hits.h"
#include "world/combat/arena.h"
#include "world/combat/combat_numbers.h"
#include "world/combat/status.h"

namespace velor {
namespace {

// Base for the tests of blows and, under the alias Ai, of monster behaviour. It makes the hero
// lose exactly what a blow carries.
class Hits : public Arena {
protected:
    // The test framework calls just this override, so the base's own set-up has to be called by
    // hand, and first.
    void SetUp() override {
        Arena::SetUp();
        dice.fixed = kPlainDraw;
        tune([](HeroObject& hero) {
            hero.defence = hero.resistOther = hero.armourPierce = hero.damageReductionPct = 0;
        });
    }

    // A point level with the hero, x to his right or, if negative, to his left.
    Vec2 beside(float x) { return heroActor().position() + Vec2{x, 0}; }
    // Lands one enemy area hit on the hero's own spot, so distance cannot spare him.
    void strikeHeroFor(int damage) { checkSkillNo2(world(), Team::Enemies, {damage}, {}, beside(0), 1); }
};

// The damage font has every letter of the miss word of either language.
TEST_F(Hits, AMissReadsWholeInTheDamageFontInEitherLanguage) {
    const Font* font = Stage::current().assets().font("blood_number_bold.fnt");
    ASSERT_NE(font, nullptr);
    for (const auto& [language, word] : {std::pair{PlayerClass::kEnglish, "M"}, {PlayerClass::kVietnamese, "Né"}}) {
        player().languageCode = language;
        addHpView(world(), 0, NumberColour::Plain, heroActor().position());
        const auto& shown = world().map.root->children();
        const bool popped = std::ranges::any_of(shown, [word](const auto& node) {
            const auto* label = dynamic_cast<const Label*>(node.get());
            return label && label->text() == word;
        });
        EXPECT_TRUE(popped) << word;
        // takeCodePoint cuts one letter off the front of rest, which ends the loop. Going by bytes
        // would fail, as the accented letter takes more than one byte in UTF-8.
        for (std::string_view rest = word; !rest.empty();) {
            const char32_t letter = takeCodePoint(rest);
            EXPECT_NE(font->glyph(letter), nullptr) << word << " U+" << std::hex << static_cast<std::uint32_t>(letter);
        }
    }
}

// The fifth argument is a total of hits shared by the victims, not hits for each. Alone, a victim
// takes all five. In the crowd the second dummy is inactive and the fourth stands 91 away, outside
// the radius of 90, so three hits go first, third, first: 200 and 100.
TEST_F(Hits, ABlastGoesRoundItsVictimsUntilItsHitsAreSpent) {
    MonterObject& lone = dummy({-300, 0});
    checkSkillNo(world(), {100}, lone.position(), 90, 5);
    EXPECT_EQ(damageTo(lone), 500);

    const std::array crowd{&dummy({200, 0}), &dummy({220, 0}), &dummy({240, 0}), &dummy({291, 0})};
    world().map.deactivate(*crowd[1]);
    checkSkillNo(world(), {100}, crowd[0]->position(), 90, 3);
    EXPECT_EQ(damageTo(*crowd[0]), 200);
    EXPECT_EQ(damageTo(*crowd[1]), 0);
    EXPECT_EQ(damageTo(*crowd[2]), 100);
    EXPECT_EQ(damageTo(*crowd[3]), 0);
}

// Nine hits fall on three victims with one hit point each, so actors leave the enemy list while
// the blast is still going round it. The three kills show that none is passed over and none is
// paid twice.
TEST_F(Hits, ABlastThatKillsSkipsNobodyAndRewardsEachOnce) {
    for (const float x : {100.0f, 115.0f, 130.0f}) dummy({x, 0}).hp = 1;
    checkSkillNo(world(), {100}, beside(115), 90, 9);
    EXPECT_TRUE(world().map.enemies.empty());
    EXPECT_EQ(player().killsSinceLaunch, 3);
}

TEST_F(Hits, AlliesShieldTheHeroAndNoBlowReachesPast85Points) {
    checkSkillNo2(world(), Team::Enemies, {10}, {}, beside(86), 2);
    EXPECT_EQ(hp().value, hp().max);
    checkSkillNo2(world(), Team::Enemies, {10}, {}, beside(85), 2);
    EXPECT_EQ(hp().value, hp().max - 20);

    MonterObject& ally = spawn(monsterid::kStatue, {30, 0}, Variant::Plain, Side::Ally);
    // The blow lands on the hero himself, yet the ally 30 away takes both hits. It loses 60, which
    // is 2 * 10 * 3.
    checkSkillNo2(world(), Team::Enemies, {10}, {}, beside(0), 2);
    EXPECT_EQ(hp().value, hp().max - 20);
    EXPECT_EQ(damageTo(ally), 60);
}

TEST_F(Hits, AnAttackerThatFallsToReflectionEarnsNothing) {
    // The wolf strikes for 20 and dies of its own blow inside beginAtkTo, which still reports that
    // the attack took place.
    tune([](HeroObject& hero) { hero.stat178 = 100; });
    MonterObject& wolf = spawn(monsterid::kWolf, {40, 0});
    wolf.hp = 1;
    wolf.attack = 20;
    EXPECT_TRUE(beginAtkTo(world(), wolf, heroActor()));
    EXPECT_TRUE(world().map.enemies.empty());
    EXPECT_EQ(player().hero().exp, 0);
}

TEST_F(Hits, ADeathByReflectionEndsThePatternOnTheOldMap) {
    // A draw of 0.9 is above the 0.666 from which reflection reaches the hero. The first dummies
    // to be hit kill him in the middle of the cast, so the rest of the pattern must not be fired
    // on the map he wakes up on.
    dice.fixed = 0.9f;
    for (const float x : {60.0f, 100.0f, -100.0f}) dummy({x, 0}).reflect = 1'000'000;
    ASSERT_TRUE(cast(skill::kNovaRing));
    EXPECT_EQ(world().map.id(), mapid::kRevivalTown);
    EXPECT_TRUE(world().projectiles.heroFires.empty());
    EXPECT_EQ(hp().value, hp().max);
    EXPECT_TRUE(world().game.isCharacterSealed());
}

TEST_F(Hits, ADeathAmidShotsOnAFieldCostsATenthOfTheExperience) {
    world().goTo(8);
    // A tenth of 159 is 15.9, of which 15 is taken, leaving 144. With a figure that divides evenly
    // the rounding would not show.
    tune([](HeroObject& hero) { hero.exp = 159; });
    MonterObject& archer = dummy({100, 0});
    archer.skillId = skill::kSlashFan;
    archer.attack = 1'000'000;
    beginAtkTo(world(), archer, heroActor());
    dice.fixed.reset();
    ASSERT_TRUE(driver.waitUntil([&] { return world().map.id() == mapid::kRevivalTown; }, 1));
    EXPECT_EQ(player().hero().exp, 144);
    EXPECT_TRUE(world().projectiles.enemyFires.empty());
    EXPECT_TRUE(world().game.isCharacterSealed());
}

TEST_F(Hits, PassivesAnswerAWoundByHowLowItLeavesTheHero) {
    constexpr int kBelowHalf = 97;
    constexpr int kBelowQuarter = skill::kGiftTrinketSkill;
    player().passiveSkills50 = {addSampleSkill(player(), kBelowHalf, 1), addSampleSkill(player(), kBelowQuarter, 1)};
    // changeVital takes a difference, hence the subtraction. The blow of 2 then carries the hero
    // just under the given percentage. Effects stay on between calls, so the last list holds the
    // one from the call before too.
    const auto wound = [&](int percentLeft) {
        changeVital(world(), Vital::Hp, hp().max * percentLeft / 100 - hp().value);
        strikeHeroFor(2);
        std::vector<int> running;
        for (const HotroObject& effect : player().skillHotros) running.push_back(effect.skillId);
        return running;
    };
    EXPECT_THAT(wound(60), testing::IsEmpty());
    EXPECT_THAT(wound(50), testing::ElementsAre(kBelowHalf));
    EXPECT_THAT(wound(25), testing::ElementsAre(kBelowHalf, kBelowQuarter));
}

TEST_F(Hits, AStatusReleasesTheOneItReplacesAndAnImmuneActorTakesNone) {
    MonterObject& wolf = spawn(monsterid::kWolf, {200, 0});
    wolf.statusTime = 60;
    updateHieuung2(world(), wolf, {0, Element::Ice, 100}, 20);
    // Ice runs for 80, the 20 passed in plus the wolf's statusTime of 60, and halves the animation
    // speed. Force runs for 20 alone and has to give the speed back, or the wolf would stay slow.
    EXPECT_EQ(std::pair(wolf.statusTicks, wolf.armature->speed()), std::pair(80, 0.5f));
    updateHieuung2(world(), wolf, {0, Element::Force, 100}, 20);
    EXPECT_EQ(std::pair(wolf.statusTicks, wolf.armature->speed()), std::pair(20, 1.0f));

    // The blow's effect value of 100 and this -101 add up to less than zero, so even a draw of 0
    // inflicts nothing.
    wolf.statusVuln = -101;
    dice.fixed = 0;
    updateHieuung2(world(), wolf, {500, Element::Poison, 100}, 0);
    EXPECT_EQ(wolf.statusType, Element::Force);

    inflictStatus(heroActor(), Element::Ice, 500);
    updateHieuung(world(), 10, Element::Neutral);
    EXPECT_EQ(heroActor().armature->speed(), 1);
}

TEST_F(Hits, AHexersRingCursesTheHeroAndComesOneAtATime) {
    MonterObject& hexer = spawn(monsterid::kHexer, {0, -120}, Variant::Boss);
    hexer.skillId = 0;
    hexer.attack = 0;
    dice.fixed = 0;
    beginAtkTo(world(), hexer, heroActor());
    beginAtkTo(world(), hexer, heroActor());
    // Eight is one ring: the second attack adds nothing while the first ring is still there.
    EXPECT_EQ(world().projectiles.enemyEffects.size(), 8u);

    // The ring must work on without its caster. Removing the hexer also keeps it from casting
    // again during the 60 frames.
    world().map.removeActor(hexer);
    dice.fixed.reset();
    frames(60);
    ASSERT_EQ(player().skillHotros.size(), 1u);
    EXPECT_EQ(player().skillHotros[0].skillId, skill::kBossCurse);
}

TEST_F(Hits, ABossRainsOnTheMarkedSpotAndOnlyThere) {
    // Spawns a boss, lets it attack once and removes it, so that nothing but the rain can hurt the
    // hero afterwards. The result counts all shots in flight on both sides, so earlier ones must
    // have ended before the next call.
    const auto rainOf = [&](int kind, Side side) {
        MonterObject& boss = spawn(kind, {0, -200}, Variant::Boss, side);
        boss.skillId = skill::kBlink;  // No attack of its own.
        boss.attack = 5;
        dice.fixed = 0.1f;
        beginAtkTo(world(), boss, heroActor());
        world().map.removeActor(boss);
        dice.fixed = kPlainDraw;
        return world().projectiles.enemyFires.size() + world().projectiles.allyFires.size();
    };
    EXPECT_EQ(rainOf(monsterid::kChief, Side::Ally), 0u);

    ASSERT_EQ(rainOf(monsterid::kTurret, Side::Enemy), 3u);
    // The marks stay where the hero stood, so a step of 200 takes him clear of them.
    heroActor().teleport(heroActor().position() + Vec2{200, 0});
    frames(220);
    EXPECT_EQ(hp().value, hp().max);
    EXPECT_TRUE(world().projectiles.plainEffects.empty());

    ASSERT_EQ(rainOf(monsterid::kChief, Side::Enemy), 5u);
    EXPECT_EQ(world().projectiles.plainEffects.at(0)->position(), heroActor().position());
    // The rain gives warning: after 125 frames nothing has landed, and by 210 it has.
    frames(125);
    EXPECT_EQ(hp().value, hp().max);
    frames(85);
    EXPECT_LT(hp().value, hp().max);
}

TEST_F(Hits, AForgedChangeOfHpLeavesTheWorld) {
    // When the change is refused, the hero is already out of the world as the call returns, so a
    // caller has to stop on false.
    EXPECT_FALSE(updateTHMP(world(), Vital::Hp, 100, 42, 0));
    EXPECT_FALSE(inWorld());
    driver.takeProblems();
}

using Ai = Hits;

TEST_F(Ai, AMonsterChasesAndStrikesUnlessItIsInactiveOrHeld) {
    dice.fixed.reset();
    MonterObject& idle = spawn(monsterid::kWolf, {-40, 0});
    MonterObject& held = spawn(monsterid::kWolf, {0, 40});
    // One strike from either of these two would kill the hero and move him to another map. Finding
    // him still in the main town shows that the wound came from the hunter.
    idle.attack = held.attack = 1'000'000;
    world().map.deactivate(idle);
    inflictStatus(held, Element::Earth, 100'000);
    MonterObject& hunter = spawn(monsterid::kWolf, {150, 0});
    hunter.attack = 50;

    ASSERT_TRUE(driver.waitUntil([&] { return hp().value < hp().max; }, 30));
    EXPECT_EQ(world().map.id(), mapid::kMainTown);
    EXPECT_LE(glm::distance(hunter.position(), heroActor().position()), hunter.attackRange + 1);
}

TEST_F(Ai, ASummonFightsNearTheHeroAndRunsBackFromAfar) {
    dice.fixed.reset();
    ASSERT_TRUE(cast(skill::kOrbSkillA));
    MonterObject& hound = *world().map.allies.at(0);
    MonterObject& far = dummy({420, 0});
    // The hound is put 20 from an enemy but 400 from the hero. Returning to him comes before
    // fighting, so the far dummy stays unhurt.
    hound.teleport(beside(400));
    EXPECT_TRUE(driver.waitUntil([&] { return world().map.checkKhc(hound.position(), 204); }, 10));
    EXPECT_EQ(damageTo(far), 0);

    MonterObject& near = dummy({120, 0});
    near.hp = 1;
    // A kill by the summon counts as the player's.
    EXPECT_TRUE(driver.waitUntil([&] { return player().killsSinceLaunch == 1; }, 10));
}

}  // namespace
}  // namespace velor
