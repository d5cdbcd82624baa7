#include "core/ids/monsters.h"
#include "drive/setup.h"
#include "support/world_fixture.h"
#include "world/ai/actor_ai.h"

namespace velor {
namespace {

constexpr int kFirstField = 7;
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

}  // namespace
}  // namespace velor
