// Whatever raises the hero's level makes the hero as strong as a hero who started at that level.
#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/monsters.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/receive_object.h"
#include "core/widgets/controls.h"
#include "rules/experience.h"
#include "rules/rebirth.h"
#include "scene/hud/control_hero_play.h"
#include "scene/services/dialogs.h"
#include "scene/services/economy.h"
#include "scene/windows/hero_windows.h"
#include "support/world_journey.h"
#include "support/world_maps.h"
#include "views/hero/stat_list.h"
#include "world/loot/kill_reward.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kStartLevel = 8;
constexpr int kGiftLevel = 30;
/// Enough for a first rebirth.
constexpr int kRebirthLevel = 50;

class LevelChange : public WorldJourney {
protected:
    // Searches depth first and returns the first button with exactly this caption, or null when
    // the whole tree has none.
    static const Button* buttonCaptioned(const Node& node, std::string_view caption) {
        for (const auto& child : node.children()) {
            const auto* button = dynamic_cast<const Button*>(child.get());
            if (button && button->caption().text() == caption) return button;
            if (const Button* found = buttonCaptioned(*child, caption)) return found;
        }
        return nullptr;
    }

    // Stops at the first level gained or after 100 wolves, so a reward that pays nothing cannot
    // loop forever. A failed assertion returns from this helper only; the level check in the test
    // then reports the missing rise.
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

// One set of checks serves each way, so a new way needs only a row with its start, its map, the
// level it must end at and the change itself.
TEST_F(LevelChange, EveryWayLeavesTheStatsTheHudAndTheHeroWindowAsForAFreshHero) {
    struct Way {
        const char* name;
        int startLevel;
        int mapId;
        int levelAfter;
        std::function<void()> change;
    };
    const Way ways[]{
        {"a kill", kStartLevel, kFirstField, kStartLevel + 1, [this] { killUntilTheLevelRises(); }},
        {"a hand-in", kStartLevel, kFirstField, kStartLevel + 1,
         [this] { scene().economy().updateDatauExp(expToComplete(kStartLevel)); }},
        {"a gift code", kStartLevel, kFirstField, kGiftLevel,
         [this] {
             // The level goes from 8 to 30 in one jump, whereas a kill or a hand-in moves it by
             // one, to 9.
             game().receiveData(
                 {.answerType = ReplyType::Gift, .answerData = {Payload{{{"lv", kGiftLevel}}}}, .hasPayload = true});
             driver.step();
         }},
        {"a rebirth token", kRebirthLevel, mapid::kMainTown, 1,
         [this] {
             // The token has to be in the bag before the dialog is confirmed, or the rebirth is
             // refused.
             give(item::kRebirthToken);
             offer(scene(), {.type = DialogType::RebirthItem,
                             .kind = raw(RebirthKind::Rebirth),
                             .text = "Reborn?",
                             .confirm = true});
             driver.wait(0.5f);
             ASSERT_TRUE(driver.tap(game().getText(Text::Ok)));
         }},
        {"the hero window's rebirth", kRebirthLevel, mapid::kMainTown, 1,
         [this] {
             // This way is paid in gold instead of a token, with the price taken from the rules
             // for a hero with no rebirth yet.
             ASSERT_TRUE(game().earn(WalletKind::Gold, rebirthTerms(0).gold));
             scene().actionDelegate(Action::OpenRebirth);
             driver.step();
             const Button* rebirth = buttonCaptioned(scene(), game().getText(Text::Reset));
             ASSERT_NE(rebirth, nullptr);
             // Half the button's size is its middle, turned into window and then design
             // coordinates, which the driver taps.
             driver.tap(driver.toDesign(rebirth->toWindow(rebirth->size() / 2.0f)));
             driver.wait(0.5f);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // A fresh launch for each way keeps the level and gold of the last one out of the next.
        driver.launch();
        ASSERT_TRUE(start(HeroClass::Knight, way.startLevel, way.mapId));
        // The hero window opens before the change, so one that stays open has to refresh its own
        // numbers to pass.
        cityCharCallback(scene());
        driver.step();
        // A copy, since the live hero is about to change.
        const HeroObject before = player().hero();

        way.change();
        ASSERT_TRUE(inWorld()) << testing::PrintToString(driver.takeProblems());
        if (!isOpen(WindowTag::Hero)) {  // As a rebirth closes it.
            cityCharCallback(scene());
            driver.step();
        }
        ASSERT_EQ(player().hero().level, way.levelAfter);
        const HeroObject played = player().hero();
        // Guards against a way that moves the level but leaves the old stats, which would also
        // agree with a HUD that was never updated.
        EXPECT_NE(played.hpMax, before.hpMax);
        EXPECT_EQ(scene().bars().hp().max, played.hpMax);
        EXPECT_EQ(scene().bars().mp().max, played.mpMax);
        const World& world = scene().world();
        EXPECT_TRUE(driver.sees(captioned(world.text(Text::Level), played.level))) << "in the hero window";
        EXPECT_TRUE(driver.sees(captioned(world.text(Text::HitRating), played.hitRating)));

        // Forces the stats to be derived again from the level and the gear. Any difference from
        // the copy means that the way left something stale.
        game().updateHeroUpc(true);
        EXPECT_EQ(played, player().hero()) << "derived afresh";
    }
}

}  // namespace
}  // namespace velor
