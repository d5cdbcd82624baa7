#include "core/figures/figures.h"

#include "app/game_control.h"
#include "core/figures/hero_gear.h"
#include "core/ids/items.h"
#include "core/player_class.h"
#include "drive/setup.h"
#include "engine/stage.h"
#include "support/journey.h"

namespace velor {
namespace {

TEST(Figures, EveryMonsterWalksAndStandsAgainAfterItsAttack) {
    Driver driver;
    ASSERT_TRUE(reachTitle(driver));
    std::vector<std::shared_ptr<Armature>> figures;
    for (const MonterObjectOpen& monster : driver.control().player().monterOpens) {
        const auto& figure = figures.emplace_back(getAnimation(FigureKind::Monster, monster.model, {0, 0}));
        driver.stage().scene().addChild(figure);
        figure->play(movement::kMove);
        figure->play(movement::kAttack);
    }
    ASSERT_TRUE(plays(driver, "wait 1"));
    for (const auto& figure : figures) EXPECT_EQ(figure->movement(), movement::kStand) << figure->rigName();
}

TEST(Figures, ARiderBendsItsKneesAndStandsAgainOnFoot) {
    Driver driver;
    ASSERT_TRUE(reachTitle(driver));
    const auto hero = getAnimation(FigureKind::Hero, static_cast<int>(HeroClass::Knight), {0, 0});
    const auto kneeOn = [&](int mountKind) {
        changeMount(driver.control().player(), HeroClass::Knight, *hero, mountKind, false);
        return hero->posedPosition(*hero->bone("near-shin"));
    };
    const Vec2 standing = kneeOn(0);
    EXPECT_GT(kneeOn(1).y, standing.y + 5);
    EXPECT_EQ(kneeOn(0), standing);
}

TEST(Figures, EveryClassHoldsItsGearInItsHands) {
    Driver driver;
    ASSERT_TRUE(reachTitle(driver));
    for (const HeroClass heroClass : kHeroClasses) {
        const auto hero = getAnimation(FigureKind::Hero, static_cast<int>(heroClass), {0, 0});
        changeWeporn(driver.control().player(), heroClass, *hero,
                     item::kStarterSword + kOffHandFactor * item::kPlainShield);
        // A bone whose parent is misnamed would lie at the feet.
        for (const std::string_view name : {weaponBones(heroClass)[0], std::string_view("kwvukhi2")}) {
            const Bone* bone = hero->bone(name);
            ASSERT_TRUE(bone && bone->display()) << name;
            EXPECT_GT(hero->posedPosition(*bone).y, 40) << hero->rigName() << ' ' << name;
        }
    }
}

}  // namespace
}  // namespace velor
