/*
 * Checks what the player sees on the screen during play: the orbs, the chat, the mount and event
 * buttons, and the blessing of a worn decree. Tests change the character or put an item on, call
 * updateHeroUpc or restart so that the change takes effect, and then read the widgets, the map's
 * figures or the hero.
 */
#include <gmock/gmock.h>

#include "core/ids/items.h"
#include "core/ids/skills.h"
#include "core/widgets/list_app.h"
#include "scene/hero/hero_figure.h"
#include "scene/hero/hero_state.h"
#include "scene/hud/control_chat_play.h"
#include "scene/hud/control_hero_play.h"
#include "support/world_journey.h"
#include "world/world.h"

namespace velor {
namespace {

class Hud : public WorldJourney {
protected:
    void SetUp() override { ASSERT_TRUE(start()); }

    std::vector<std::string> chatLines() const {
        std::vector<std::string> lines;
        // Each label ends in a bar, so a test can tell where one begins, as in "|2500 ". The cast
        // relies on rows that hold nothing but labels.
        for (const auto& row : scene().chat().list().rows()) {
            std::string& line = lines.emplace_back();
            for (const auto& label : row->children()) line += static_cast<const Label&>(*label).text() + "|";
        }
        return lines;
    }

    // Puts the item straight into the worn list, without going through the bag. Callers run
    // updateHeroUpc(true) afterwards, so that the hero is worked out anew with it.
    ItemPtr wear(int itemId, int slot) {
        const ItemPtr item = game().newItem(itemId, {.noBag = true});
        item->itemLocation = Location::WornByHero;
        item->cell = slot;
        item->noRequirements = true;
        game().reseal(*item);
        player().wornItems.push_back(item);
        return item;
    }
};

TEST_F(Hud, TheOrbsChangeOnlyWithTheRightGuardAndStayInRange) {
    ControlHeroPlay& bars = scene().bars();
    const int full = bars.hp().max;
    // The guard was made for 5 and not for -5, so the change is refused. A change of 0 is refused
    // even with its own guard, and INT_MAX is accepted but stops at the maximum without
    // overflowing.
    EXPECT_FALSE(bars.updateHp(-5, 42, guard::barChange(5, 42)));
    EXPECT_FALSE(bars.updateHp(0, 42, guard::barChange(0, 42)));
    EXPECT_TRUE(bars.updateHp(INT_MAX, 42, guard::barChange(INT_MAX, 42)));
    EXPECT_EQ(bars.hp().value, full);

    EXPECT_TRUE(bars.updateHp(-7, 42, guard::barChange(-7, 42)));
    EXPECT_TRUE(driver.sees(std::to_string(full - 7)));
    EXPECT_TRUE(bars.updateMp(-9999, 42, guard::barChange(-9999, 42)));
    EXPECT_EQ(bars.mp().value, 0);
}

TEST_F(Hud, ARecomputedHeroGetsNewMaximaButNoRefill) {
    const Gauge before = scene().bars().hp();
    player().hero().level = 50;
    game().resealCharacter();
    scene().updateHeroUpc(false);

    EXPECT_GT(scene().bars().hp().max, before.max);
    EXPECT_EQ(scene().bars().hp().value, before.value);
}

TEST_F(Hud, ExperienceBeyondTheLevelIsCutAtEntry) {
    player().hero().exp = game().getExp(1) + 5;
    game().resealCharacter();
    ASSERT_TRUE(restart());

    EXPECT_EQ(player().hero().exp, game().getExp(1));
    EXPECT_TRUE(game().isCharacterSealed());
}

TEST_F(Hud, TheChatKeepsItsLastLinesAndShowsTheNewest) {
    ControlChatPlay& chat = scene().chat();
    // 20 gold lines, one for the -30 and one for the pouch make 22, as the 0 adds none. The list
    // keeps 14, so the first 8 are gone and the oldest left is that for 9.
    for (int amount = 1; amount <= 20; ++amount) chat.addGold(amount);
    chat.addExp(0);
    chat.addExp(-30);
    ItemObject pouch{.itemId = item::kGoldPouch};
    pouch.lineValue(1) = 2500;
    chat.addItem(pouch);

    const std::vector<std::string> lines = chatLines();
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_THAT(lines[0], testing::HasSubstr(" 9 "));
    EXPECT_THAT(lines[12], testing::StartsWith(game().getText(280) + " 30 "));
    EXPECT_THAT(lines[13], testing::HasSubstr("|2500 "));
    EXPECT_TRUE(driver.sees("2500 "));
}

TEST_F(Hud, ALongChatLineGoesOnInTheNext) {
    scene().chat().addChat(ChatColour::Yellow,
                           "The travelling merchant has put up her tent beside the old mill, far away");
    const std::vector<std::string> lines = chatLines();
    EXPECT_THAT(lines[lines.size() - 2], testing::StartsWith("The travelling"));
    EXPECT_THAT(lines.back(), testing::EndsWith("far away|"));
}

TEST_F(Hud, TheMountButtonLiftsTheWingsWithTheRider) {
    ASSERT_TRUE(play("tap @btoption15_dis.png\nexpect \"There is no wolf\""));

    wear(item::kWings1A, slot::kWings);
    scene().updateHeroUpc(true);
    const MapClass& map = scene().world().map;
    ASSERT_TRUE(map.wingNode);
    EXPECT_EQ(map.wingNode->position().y, 80);

    character().mountKind = 1;
    ASSERT_TRUE(play("tap @btoption15_dis.png"));
    EXPECT_NE(map.mountArmature, nullptr);
    // Riding lifts the wings by 32, from 80 to 112, and dismounting must bring them back to 80.
    changeMountDelegate(scene(), 1);
    EXPECT_EQ(map.wingNode->position().y, 112);

    ASSERT_TRUE(play("tap @btoption15.png"));
    EXPECT_FALSE(player().mountOn);
    EXPECT_EQ(map.wingNode->position().y, 80);
}

TEST_F(Hud, TheEventButtonIsEarnedWithTheFiftiethDraw) {
    for (const int draws : {49, 50}) {
        character().eventDrawCount = draws;
        game().resealCharacter();
        ASSERT_TRUE(restart());
        EXPECT_EQ(driver.sees("@btoption13.png"), draws == 50);
    }
    ASSERT_TRUE(play("tap @btoption13.png\nwait 1\nexpect \"(0/40)\"\ntap \"Close\"\nwait 1"));
    EXPECT_TRUE(worldAnswers());
}

TEST_F(Hud, ADecreeBlessesOnlyTheMapsThatItNames) {
    const ItemPtr decree = wear(item::kDecree, slot::kFirstExtra);
    decree->lines = {};
    // The line names the map that is blessed, and its 120 comes out as a blessing of value 3.
    // After the hero leaves, the six seconds let the blessing run out.
    decree->line(6) = {mapid::kForestTown, 120};
    game().reseal(*decree);
    scene().updateHeroUpc(true);

    scene().world().goTo(mapid::kForestTown);
    ASSERT_EQ(player().skillHotros.size(), 1u);
    EXPECT_EQ(player().skillHotros[0].skillId, skill::kDecreeBlessing);
    EXPECT_EQ(player().skillHotros[0].value, 3);

    scene().world().goTo(mapid::kMainTown);
    driver.wait(6);
    EXPECT_TRUE(player().skillHotros.empty());
}

TEST(Decree, LevelsRiseAtTheirThresholds) {
    // 50 and 1000 are the first counts of their levels, 49 and 999 the last of those before.
    const std::pair<int, int> cases[] = {{0, 1}, {49, 1}, {50, 2}, {999, 8}, {1000, 9}};
    for (const auto& [kills, level] : cases) EXPECT_EQ(decreeLevel(kills), level) << kills;
}

}  // namespace
}  // namespace velor
