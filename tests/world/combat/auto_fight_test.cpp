#include "core/ids/monsters.h"
#include "drive/setup.h"
#include "scene/hud/control_skill_play.h"
#include "support/world_fixture.h"
#include "support/world_maps.h"
#include "world/ai/actor_ai.h"
#include "world/combat/vitals.h"

namespace velor {
namespace {

/// Time enough for many more blows than auto-play's patience.
constexpr float kSecondsOfFighting = 60;

class AutoFight : public WorldFixture {
protected:
    /// A boss beside a hero who is on auto-play, with no other enemy on the map.
    MonterObject& besideTheHero(int kind, int level) {
        for (MonterObject* enemy : ActorList(map().enemies)) world().removeHeroEp(*enemy);
        MonterObject* boss = map().addMonter({kind, level, map().heroActor->position() + Vec2{40, 0}, Variant::Boss});
        EXPECT_NE(boss, nullptr);
        setAutoPlay(scene(), true);
        return *boss;
    }
};

TEST_F(AutoFight, PassesOverAnEnemyThatHealsFasterThanItIsHurt) {
    ASSERT_TRUE(start(HeroClass::Knight, 25, kFirstField));
    MonterObject& rabbit = besideTheHero(monsterid::kRabbit, 13);
    const Watch<MonterObject> kept(rabbit);
    driver.wait(kSecondsOfFighting);
    ASSERT_NE(kept.get(), nullptr);
    EXPECT_TRUE(rabbit.wear.outlasts);
    const int kills = player().killsSinceLaunch;
    driver.wait(kSecondsOfFighting);
    EXPECT_GT(player().killsSinceLaunch, kills) << "of the field's own monsters";
}

TEST_F(AutoFight, GoesForTheOthersFirstAndComesBackWhenNoneIsLeft) {
    ASSERT_TRUE(start(HeroClass::Knight, 25, kFirstField));
    MonterObject& rabbit = besideTheHero(monsterid::kRabbit, 13);
    rabbit.wear.outlasts = true;
    MonterObject* wolf = map().addMonter({monsterid::kWolf, 1, map().heroActor->position() + Vec2{300, 0}});
    ASSERT_NE(wolf, nullptr);

    Quarry nearest;
    ASSERT_FALSE(moveEnemies(world(), nearest));
    EXPECT_EQ(nearest.actor, wolf) << "though the rabbit is nearer";

    world().removeHeroEp(*wolf);
    nearest = {};
    ASSERT_FALSE(moveEnemies(world(), nearest));
    EXPECT_EQ(nearest.actor, &rabbit);
}

TEST_F(AutoFight, StaysOnAnEnemyThatItWearsDown) {
    ASSERT_TRUE(start(HeroClass::Knight, 25, kFirstField));
    MonterObject& boss = besideTheHero(monsterid::kWolf, 25);
    boss.hpRegen = 0;
    boss.maxHp = boss.hp = 100'000;
    driver.wait(kSecondsOfFighting);
    EXPECT_FALSE(boss.wear.outlasts);
    EXPECT_LT(boss.hp, boss.maxHp);
}

constexpr int kEmberDart = 1;
/// A run of the patience's length, and a little, against whatever the hero is fighting.
constexpr float kARun = 11;

class WearingDown : public AutoFight {
protected:
    /// One that never strikes back, at half of its HP, with no regeneration yet, before a mage whose only attack
    /// needs mana.
    MonterObject& statueBeforeAMage() {
        EXPECT_TRUE(start(HeroClass::Mage, 25, kFirstField));
        learn(kEmberDart, 20);
        scene().ring().assign(0, kEmberDart);
        MonterObject& statue = besideTheHero(monsterid::kStatue, 25);
        statue.maxHp = 1'000'000;
        statue.hp = statue.maxHp / 2;
        statue.hpRegen = 0;
        return statue;
    }

    int hpMax() const { return world().host.bars().hp().max; }

    /// Plays so long, doing that before each frame; true if auto-play passed over the enemy at any time.
    bool markedWithin(const MonterObject& enemy, float seconds, const std::function<void()>& before = {}) {
        bool marked = false;
        for (int frame = 0; frame < static_cast<int>(seconds * Stage::kStepsPerSecond); ++frame) {
            if (before) before();
            driver.step();
            marked = marked || enemy.wear.outlasts;
        }
        return marked;
    }

    /// Makes it regain, in a tick, a third of what the hero takes from it then.
    void healsAThirdAsFast(MonterObject& enemy) {
        const int before = enemy.hp;
        driver.wait(kARun);
        enemy.hpRegen = std::max(1, (before - enemy.hp) / static_cast<int>(kARun * World::kTicksPerSecond) / 3);
    }
};

TEST_F(WearingDown, ARunBeginsAgainWhenTheFightBreaksOff) {
    // Each heals it whole, while the hero has worn it down for part of a run, and gives whether it was ever marked.
    const std::pair<const char*, std::function<bool(MonterObject&)>> breaks[]{
        {"it rises again whole",
         [](MonterObject& enemy) {
             enemy.refill();
             return false;
         }},
        {"auto-play turns away from it and back",
         [this](MonterObject& enemy) {
             setAutoPlay(scene(), false);
             driver.wait(1);
             setAutoPlay(scene(), true);
             return enemy.wear.outlasts;
         }},
    };
    for (const auto& [name, breakOff] : breaks) {
        SCOPED_TRACE(name);
        driver.launch();
        MonterObject& enemy = statueBeforeAMage();
        healsAThirdAsFast(enemy);
        ASSERT_FALSE(enemy.wear.outlasts);
        ASSERT_LT(enemy.hp, enemy.maxHp / 2);
        driver.wait(2);

        const int regen = std::exchange(enemy.hpRegen, enemy.maxHp);
        EXPECT_FALSE(breakOff(enemy));
        ASSERT_EQ(enemy.hp, enemy.maxHp);
        enemy.hpRegen = regen;
        EXPECT_FALSE(markedWithin(enemy, 3 * kARun));
        EXPECT_LT(enemy.hp, enemy.maxHp);
    }
}

TEST_F(WearingDown, CountsNoTimeInWhichTheHeroCannotStrike) {
    MonterObject& enemy = statueBeforeAMage();
    SkillObjectOpen& dart = *player().skillOpens.find(kEmberDart);
    const int cost = std::exchange(dart.oValue, world().host.bars().mp().max + 1);
    EXPECT_FALSE(markedWithin(enemy, 3 * kARun)) << "though its HP stays";
    ASSERT_EQ(enemy.hp, enemy.maxHp / 2);

    dart.oValue = cost;
    EXPECT_FALSE(markedWithin(enemy, 3 * kARun));
    EXPECT_LT(enemy.hp, enemy.maxHp / 2);
}

TEST_F(WearingDown, StaysOnAWorldBossThatItWearsDownSlowly) {
    ASSERT_TRUE(start(HeroClass::Knight, 150, kDragonField));
    MonterObject& dragon = besideTheHero(monsterid::kWorldDragon, map().world->requiredLevel);
    // Without its defences this hero takes from it a little more than it regains. The hero's HP is kept up, and the
    // field's own monsters away.
    dragon.defencePct = dragon.evasion = 0;
    const int full = dragon.hp;
    const auto alone = [&] {
        changeVital(world(), Vital::Hp, hpMax());
        for (MonterObject* enemy : ActorList(map().enemies)) {
            if (enemy != &dragon) world().removeHeroEp(*enemy);
        }
    };
    EXPECT_FALSE(markedWithin(dragon, 6 * kARun, alone));
    EXPECT_LT(dragon.hp, full - 1000);
}

}  // namespace
}  // namespace velor
