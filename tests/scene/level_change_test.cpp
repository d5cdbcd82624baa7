// Whatever raises the hero's level makes the hero as strong as a hero who started at that level.
#include "core/ids/monsters.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "rules/experience.h"
#include "scene/hud/control_hero_play.h"
#include "scene/services/economy.h"
#include "scene/windows/hero_windows.h"
#include "support/world_journey.h"
#include "views/hero/stat_list.h"
#include "world/loot/kill_reward.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kFirstField = 7;
constexpr int kStartLevel = 8;

class LevelChange : public WorldJourney {
protected:
    void killUntilTheLevelRises() {
        World& world = scene().world();
        for (int kill = 0; kill < 100 && player().hero().level == kStartLevel; ++kill) {
            MonterObject* wolf = world.map.addMonter({monsterid::kWolf, kStartLevel, world.map.centre()});
            ASSERT_NE(wolf, nullptr);
            checkKillMonter(world, *wolf, true);
            world.removeHeroEp(*wolf);
        }
    }
};

TEST_F(LevelChange, EveryWayUpLeavesTheStatsTheHudAndTheHeroWindowAsForAFreshHero) {
    const std::pair<const char*, std::function<void()>> ways[]{
        {"a kill", [this] { killUntilTheLevelRises(); }},
        {"a hand-in", [this] { scene().economy().updateDatauExp(expToComplete(kStartLevel)); }},
    };
    for (const auto& [name, rise] : ways) {
        SCOPED_TRACE(name);
        driver.launch();
        ASSERT_TRUE(start(HeroClass::Knight, kStartLevel, kFirstField));
        cityCharCallback(scene());
        driver.step();
        const HeroObject before = player().hero();

        rise();
        ASSERT_EQ(player().hero().level, kStartLevel + 1);
        const HeroObject played = player().hero();
        EXPECT_GT(played.hpMax, before.hpMax);
        EXPECT_EQ(scene().bars().hp().max, played.hpMax);
        EXPECT_EQ(scene().bars().mp().max, played.mpMax);
        const World& world = scene().world();
        EXPECT_TRUE(driver.sees(captioned(world.text(Text::Level), played.level))) << "in the hero window";
        EXPECT_TRUE(driver.sees(captioned(world.text(Text::HitRating), played.hitRating)));

        game().updateHeroUpc(true);
        EXPECT_EQ(played, player().hero()) << "derived afresh";
    }
}

}  // namespace
}  // namespace velor
