/*
 * Casts skills and uses items in the real game and checks what follows: shots, damage, mana,
 * debuffs, summons, cooldowns and changes of map. Most tests go through cast(), which fills the
 * mana first; the cooldown test presses the button on the ring instead. Where a test depends on a
 * certain chance the dice are fixed. Shots are held in the projectile lists and shown in the
 * scene, so starting afresh means clearing both.
 */
#include <gmock/gmock.h>

#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "scene/hud/control_skill_play.h"
#include "scene/hud/ring_button.h"
#include "support/sample_player.h"
#include "world/ai/actor_attack.h"
#include "world/combat/arena.h"
#include "world/combat/consumables.h"
#include "world/combat/status.h"

namespace velor {
namespace {

using namespace skill;

class Casting : public Arena {
protected:
    // Faction skills and faction maps are numbered in the same order, so the skill's distance from
    // kFactionStorm picks the faction. Other skills leave the character alone.
    void joinFactionOf(int skillId) {
        if (!isFactionSkill(skillId)) return;
        world().character().thelucChoice = mapid::kFirstFaction + skillId - kFactionStorm;
        world().game.resealCharacter();
    }

    void pressSkillButton() { driver.tap(scene().ring().button(1).position()); }

    // In setting mode a press selects the button for the picker instead of casting, so the mode
    // has to be on before the press and off again before the skill is used.
    void putOnRing(int skillId) {
        addSampleSkill(player(), skillId, 1);
        scene().ring().updateSetting(true);
        pressSkillButton();
        scene().actionDelegate(Action::SkillPicker, skillId);
        scene().ring().updateSetting(false);
        ASSERT_EQ(character().controls[1], skillId);
    }

    // The shots leave the scene first: once the lists are cleared, nothing here could reach them.
    void clearShots() {
        for (const auto& shot : world().projectiles.heroFires) shot->removeFromParent();
        for (const auto& shot : world().projectiles.enemyFires) shot->removeFromParent();
        world().projectiles.clear();
    }
};

TEST_F(Casting, EveryAttackSkillHurtsATargetOnEitherSideAndLeavesNothingBehind) {
    const std::size_t nodesAtRest = world().map.root->children().size();
    for (const SkillObjectOpen& skill : player().skillOpens) {
        const bool isTimed = skill.skillType == SkillType::TimedAttack;
        if (!isAttack(skill.skillType) && !isTimed) continue;
        SCOPED_TRACE(std::to_string(skill.id) + " " + skill.name);
        joinFactionOf(skill.id);
        const float distance = static_cast<float>(skill.range) * (skill.id == kFactionOrbit ? 1 : 0.75f);
        for (const float side : {1.0f, -1.0f}) {
            MonterObject& target = dummy({side * distance, 0});
            // The dice are free here, so a shot may miss. Up to six tries are made, and the first
            // hit ends them.
            for (int attempt = 0; attempt < 6 && damageTo(target) == 0; ++attempt) {
                if (isTimed) {
                    beginAtk50(world(), skill, 5);
                } else {
                    ASSERT_TRUE(cast(skill.id, 5, &target));
                }
                ASSERT_TRUE(driver.waitUntil([&] { return world().projectiles.heroFires.empty(); }, 10));
            }
            EXPECT_GT(damageTo(target), 0) << "on side " << side;
            world().map.removeActor(target);
        }
    }
    driver.wait(1);
    EXPECT_LE(world().map.root->children().size(), nodesAtRest + world().map.planes.size());
}

TEST_F(Casting, PatternsHaveTheirNumberOfShots) {
    const struct {
        int skillId, level;
        std::size_t ofHero, ofMonster;
    } kCases[]{{kEnergyBolt, 1, 2, 1},     {kWaveFan, 1, 9, 1},      {kBladeRing, 1, 20, 1},
               {kBladeRain, 1, 11, 12},    {kTrapWall, 1, 7, 0},     {kNovaRing, 1, 19, 0},
               {kOrbitingBlades, 1, 6, 6}, {kSeekingSwarm, 2, 2, 1}, {kSeekingSwarm, 15, 7, 1},
               {kFactionWall, 1, 1, 1},    {kFactionWall, 16, 9, 1}, {kFactionStorm, 1, 2, 13},
               {kFactionStorm, 9, 13, 13}, {kFactionOrbit, 20, 6, 1}};
    MonterObject& monster = dummy({300, 0});
    monster.attack = 0;
    for (const auto& test : kCases) {
        joinFactionOf(test.skillId);
        ASSERT_TRUE(cast(test.skillId, test.level));
        monster.skillId = test.skillId;
        beginAtkTo(world(), monster, heroActor());
        // Counted before a frame has passed, so no shot can have landed and gone.
        EXPECT_EQ(world().projectiles.heroFires.size(), test.ofHero) << test.skillId;
        EXPECT_EQ(world().projectiles.enemyFires.size(), test.ofMonster) << test.skillId;
        clearShots();
    }

    // Three rings of 20 would make 60 shots, but the hero's stop at 36.
    for (int ring = 0; ring < 3; ++ring) cast(kBladeRing);
    EXPECT_EQ(world().projectiles.heroFires.size(), 36u);
}

TEST_F(Casting, ManaIsPaidFirstAndRefusesWhenShort) {
    const SkillObjectOpen& storm = skillOf(kFactionStorm);
    ASSERT_TRUE(cast(storm.id));
    // The cast succeeds and costs its mana, oValue + jValue at level 1, though no shot comes of
    // it.
    EXPECT_EQ(mp().value, mp().max - storm.oValue - storm.jValue);
    EXPECT_TRUE(world().projectiles.heroFires.empty()) << "the hero is of no faction";

    changeVital(world(), Vital::Mp, 1 - mp().value);
    // Calls beginAtk() directly, because cast() would fill the mana again.
    EXPECT_FALSE(beginAtk(world(), &skillOf(kWaveFan), 1, nullptr));
    EXPECT_EQ(mp().value, 1);
    EXPECT_TRUE(world().projectiles.heroFires.empty());
    EXPECT_TRUE(driver.sees(world().text(Text::NotEnoughMana)));
}

TEST_F(Casting, ASeekingShotTurnsToItsTargetAndADelayedOneWaitsUnseen) {
    dice.fixed = kPlainDraw;
    MonterObject& target = dummy({250, 0});
    cast(kSeekingArrows, 1, &target);
    const auto last = world().projectiles.heroFires.back();
    target.teleport(target.position() + Vec2{0, 70});

    // The last arrow is delayed by 30 frames: after 29 it is in the list but not yet in the scene,
    // and the next frame puts it there.
    frames(29);
    EXPECT_FALSE(last->parent());
    EXPECT_EQ(last->position(), heroActor().position());
    frames(1);
    EXPECT_TRUE(last->parent());
    frames(30);
    EXPECT_GT(damageTo(target), 0);
}

TEST_F(Casting, ACurseTakesThreeEnemiesIsRenewedNotStackedAndWearsOff) {
    constexpr int kWeaken = 126;
    std::vector<MonterObject*> crowd;
    for (int place = 0; place < 5; ++place) {
        crowd.push_back(&dummy({100 + 15.0f * static_cast<float>(place), 0}));
        crowd.back()->attack = 1000;
    }
    // A slot before the curse's own has come free in the meantime.
    crowd[0]->debuffs[0] = {kSleep, 1, 1};
    // The first cast lands in a later slot because slot 0 is taken. The second has to find it
    // there and renew it; a second curse in the freed slot would take another fifth, and 800 would
    // become 640.
    cast(kWeaken, 5, crowd[0]);
    crowd[0]->debuffs[0] = {};
    cast(kWeaken, 5, crowd[0]);
    for (std::size_t place = 0; place < 5; ++place) EXPECT_EQ(crowd[place]->attack, place < 3 ? 800 : 1000) << place;

    driver.wait(static_cast<float>(skillOf(kWeaken).eValue) / 2 + 1);
    EXPECT_NEAR(crowd[0]->attack, 1000, 1);
}

TEST_F(Casting, TheDrainTakesAtMostHalfEvenOfAHugeBoss) {
    MonterObject& boss = dummy({100, 0});
    // Leaves the hero 1 HP, so that the drain has almost a whole bar to fill; the gain stops at
    // the maximum.
    changeVital(world(), Vital::Hp, 1 - hp().value);
    ASSERT_TRUE(cast(kDrainLife, 80, &boss));
    EXPECT_EQ(boss.hp, kEndlessHp / 2);
    EXPECT_EQ(hp().value, hp().max);
}

TEST_F(Casting, ASummonReplacesItsPredecessorOnceEvenOnAutoPlay) {
    putOnRing(kOrbSkillA);
    player().autoPlay = player().autoOption8 = true;

    ASSERT_TRUE(cast(kOrbSkillA));
    const int first = world().map.allies.at(0)->uid;
    ASSERT_TRUE(cast(kOrbSkillA));
    ASSERT_EQ(world().map.allies.size(), 1u);
    EXPECT_NE(world().map.allies[0]->uid, first);
    // cast() filled the mana before the second summons, so being just one cost below the maximum
    // shows that auto-play did not summon again when the first one went.
    EXPECT_EQ(mp().value, mp().max - skillOf(kOrbSkillA).oValue - skillOf(kOrbSkillA).jValue);
}

TEST_F(Casting, ALuckySwarmIsReadyAgainAtOnce) {
    joinFactionOf(kFactionSwarm);
    putOnRing(kFactionSwarm);
    // A draw of 0 lets even an unlikely chance come true, which here wipes out the cooldown. With
    // a draw of one half the same press leaves it running.
    dice.fixed = 0;
    pressSkillButton();
    EXPECT_FALSE(world().projectiles.heroFires.empty());
    EXPECT_EQ(skillOf(kFactionSwarm).cooldownLeft, 0);

    dice.fixed = kPlainDraw;
    driver.wait(1);
    pressSkillButton();
    EXPECT_GT(skillOf(kFactionSwarm).cooldownLeft, 0);
}

TEST_F(Casting, ABuffRaisesTheHerosStatsUntilItEndsAndBlinkFreesTheHero) {
    const int defence = player().hero().defence;
    ASSERT_TRUE(cast(kStunRing, 2));
    EXPECT_GT(player().hero().defence, defence);
    driver.wait(static_cast<float>(skillOf(kStunRing).eValue) + 1);
    EXPECT_EQ(player().hero().defence, defence);

    inflictStatus(heroActor(), Element::Ice, 500);
    // The hero stands 100 from the right edge and faces it, so the jump has to stop 30 short of
    // the edge instead of leaving the map.
    heroActor().teleport({world().map.size().x - 100, 500});
    heroActor().heading = 0;
    ASSERT_TRUE(cast(kBlink));
    EXPECT_EQ(heroActor().position(), Vec2(world().map.size().x - 30, 500));
    EXPECT_EQ(heroActor().statusType, Element::Neutral);
}

TEST_F(Casting, APotionGivesAtLeastFiftyAndPetrificationSpillsIt) {
    tune([](HeroObject& hero) {
        hero.hpMax = 200;
        hero.stat168 = 100;
    });
    changeVital(world(), Vital::Hp, 1 - hp().value);
    beginItem(world(), {.itemId = item::kSmallHpPotion});
    // The least a potion gives, 50, is added at once to the 1 HP left. The same potion also leaves
    // an entry in itemHotros, which is what the petrification below clears.
    EXPECT_EQ(hp().value, 51);
    EXPECT_THAT(player().itemHotros, testing::ElementsAre(HotroObject{item::kSmallHpPotion, 50, 10}));

    updateHieuung(world(), 1, Element::Earth);
    EXPECT_TRUE(player().itemHotros.empty());
}

TEST_F(Casting, TheReturnScrollLeadsToTheSavedTownAndKeepsTheCharacterSealed) {
    constexpr int kField = 8;
    // A saved town is where the scroll leads; 0 and a saved field both fall back to the main town.
    // From the prison it leads to the release town, even though another town is saved.
    const struct {
        int from, saved, to;
    } kCases[]{{kField, mapid::kSoulTown, mapid::kSoulTown},
               {kField, 0, mapid::kMainTown},
               {kField, kField + 1, mapid::kMainTown},
               {mapid::kPrison, mapid::kSoulTown, mapid::kReleaseTown}};
    for (const auto& test : kCases) {
        world().goTo(test.from);
        world().character().savedMapId = test.saved;
        // Resealed after the direct write, so that the check at the end judges the scroll's
        // journey and not this setup.
        world().game.resealCharacter();
        beginItem(world(), {.itemId = item::kReturnScroll});
        EXPECT_EQ(world().map.id(), test.to);
        EXPECT_TRUE(world().game.isCharacterSealed());
    }
}

}  // namespace
}  // namespace velor
