// The windows behind the HUD's own buttons, used by touch.
#include <gmock/gmock.h>

#include "app/game_control.h"
#include "core/ids/items.h"
#include "core/ids/skills.h"
#include "core/ids/texts.h"
#include "engine/audio.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "rules/belongings.h"
#include "save/check_values.h"
#include "support/heard_actions.h"
#include "support/world_journey.h"
#include "views/misc/open_name.h"
#include "views/misc/setting_select_view.h"
#include "world/world.h"

namespace velor {
namespace {

// Ends with a line break so that a test's own script can be appended to it; the wait gives the
// window time to open.
constexpr std::string_view kOpenSettings = "tap 773 435\nwait 0.5\n";

class EverydayWindows : public WorldJourney {
protected:
    testing::AssertionResult inSettings(const std::string& script) { return play(std::string(kOpenSettings) + script); }
    // Success means that the script ran, not that the game took the name: the refused "Third"
    // below passes here as well.
    testing::AssertionResult rename(const std::string& name) {
        return inSettings("tap \"Character name\"\nwait 0.5\ntap 400 250\ntype " + name + "\ntap \"Rename\"");
    }
    std::string text(Text id) { return driver.control().getText(id); }
    /// By a point of the wide dialog's own.
    void tapInPane(Vec2 point, int times = 1) {
        // The pane's origin lies at (100, 65) on the screen, so the pane's point (205, 20) is
        // tapped at (305, 85).
        for (int i = 0; i < times; ++i) driver.tap(point + Vec2{100, 65});
    }
};

TEST_F(EverydayWindows, SoundSwitchesActAtOnceAndOutlastACrash) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(inSettings("tap 290 243\ntap 290 218\ntap \"Close\"\nwait 0.5"));
    EXPECT_EQ(driver.audio().music, "");
    EXPECT_TRUE(worldAnswers());

    // Killed and not quit, so the switches must have been saved before any orderly exit.
    driver.kill();
    ASSERT_TRUE(restart());
    EXPECT_FALSE(player().musicOn);
    EXPECT_FALSE(player().effectsOn);
    ASSERT_TRUE(inSettings("tap \"Exit\""));
    EXPECT_FALSE(inWorld());
}

TEST_F(EverydayWindows, ATouchOnASwitchsWordsTicksIt) {
    ASSERT_TRUE(start());
    // Cleared beforehand, so that the touch on the words has to turn it on.
    player().autoOption1 = false;
    ASSERT_TRUE(inSettings("tap \"" + text(Text::Music) + "\"\nwait 0.2"));
    EXPECT_FALSE(player().musicOn);
    ASSERT_TRUE(play("tap \"Auto\"\nwait 0.5\ntap \"" + text(Text::AutoPickEquipment) + "\"\ntap \"" +
                     text(Text::AutoPlay) + "\"\nwait 0.2"));
    EXPECT_TRUE(player().autoOption1);
    EXPECT_TRUE(player().autoPlay);
    // The boxes themselves still answer where they are drawn.
    tapInPane({205, 20});
    EXPECT_FALSE(player().autoPlay);
}

TEST(Rename, TakesFiveToFifteenPlainCharacters) {
    for (const char* name : {"Ab_19", "abcdefghijklmno"}) EXPECT_TRUE(OpenName::checkName(name)) << name;
    // The first three fail on length, with 0, 4 and 16 characters. The others are long enough and
    // fail on what they contain: a space, a letter outside ASCII, percent signs.
    for (const char* name : {"", "Abcd", "abcdefghijklmnop", "Ab cde", "Tiến1", "%s%s%s"}) {
        EXPECT_FALSE(OpenName::checkName(name)) << name;
    }
}

TEST_F(EverydayWindows, TheFirstRenameIsFreeAndTheNextIsPaid) {
    ASSERT_TRUE(start());
    // The first rename leaves this sum whole and the second takes the price, which leaves 199, one
    // short of the 200 that the third would cost.
    character().money = OpenName::kPrice + 199;
    character().cc50 = character().money;
    // Sealed last, over the new values of both fields.
    sealAfresh(character());
    ASSERT_TRUE(rename("First"));
    ASSERT_TRUE(rename("Second"));
    EXPECT_TRUE(worldAnswers());
    ASSERT_TRUE(rename("Third"));
    // The refusal leaves the dialog open, so the script can go on in it. With "no" the name is too
    // short and the coins are still too few; the message expected is the one about length.
    ASSERT_TRUE(
        play("expect \"A rename costs 200 Coins\"\ntap 400 250\ntype no\ntap \"Rename\"\nexpect \"5 to 15 letters\""));
    ASSERT_TRUE(play("tap \"Close\"\nwait 0.5"));
    EXPECT_TRUE(worldAnswers());

    driver.kill();
    ASSERT_TRUE(restart());
    EXPECT_EQ(character().name, "Second");
    EXPECT_EQ(character().money, 199);
}

// The heard actions are compared as a list, so their order counts: the free rename reports only
// itself, while the paid one must refresh the wallet first.
TEST_F(EverydayWindows, APaidRenameTellsTheHudOfThePaymentBeforeItReports) {
    ASSERT_TRUE(start());
    character().money = character().cc50 = OpenName::kPrice;
    sealAfresh(character());
    using Heard = HeardActions::Heard;
    const Heard renamed{Action::Rename, 1};
    const Heard paid{Action::RefreshLabel, raw(HudLabel::Wallet)};
    // The first pair is spelled out to give the list its type; the second can then be written in
    // braces.
    for (const auto& [name, expected] : {std::pair("First", std::vector{renamed}), {"Second", {paid, renamed}}}) {
        // Made anew for each name, so the record of the second rename does not contain the first.
        HeardActions owner(scene());
        ASSERT_NE(owner.open<OpenName>(scene().windows()), nullptr);
        ASSERT_TRUE(play(formatText("wait 0.5\ntap 400 250\ntype %s\ntap 340 180", name)));
        EXPECT_EQ(character().name, name);
        EXPECT_EQ(owner.heard, expected) << name;
    }
    // A balance of exactly the price is enough, and nothing is left over.
    EXPECT_EQ(character().money, 0);
}

TEST_F(EverydayWindows, AutoPlaySettingsStopAtTheirBoundsAndOutlastACrash) {
    ASSERT_TRUE(start(HeroClass::Summoner));
    give(item::kExpBooster, 2);
    // Apart from `autoB1` at 23, the numbers start from 0, and the two options start off, so the
    // values read after the restart cannot be left from the defaults of a new character.
    player().autoC1 = player().autoC2 = player().autoB2 = player().autoRange = 0;
    player().autoB1 = 23;
    player().autoOption6 = player().autoOption7 = false;
    ASSERT_TRUE(inSettings("tap \"Auto\"\nexpect \"<23%\""));
    // The distance's caption puts the reach first, in English as in Vietnamese.
    EXPECT_TRUE(driver.sees(text(Text::Range) + " " + text(Text::Attack)));

    tapInPane({180, 200}, 3);
    tapInPane({270, 110}, 5);
    tapInPane({325, 230});
    tapInPane({325, 140});
    // One of the two boosters is already used here, before auto play itself is switched on.
    EXPECT_EQ(countInBag(player(), item::kExpBooster), 1);
    tapInPane({205, 20});
    EXPECT_TRUE(player().autoPlay);
    // This point closes the dialog, without which the world would not take input.
    tapInPane({585, 330});
    EXPECT_TRUE(worldAnswers());

    driver.kill();
    ASSERT_TRUE(restart());
    const PlayerClass& saved = player();
    // `autoC1` went from 0 to 3 and `autoB1` from 23 to 18, in line with the three and the five
    // taps. `autoB2` and `autoRange` were set to 0 and are expected back as 20 and 250.
    EXPECT_THAT((std::array{saved.autoC1, saved.autoC2, saved.autoB1, saved.autoB2, saved.autoRange}),
                testing::ElementsAre(3, 0, 18, 20, 250));
    EXPECT_TRUE(saved.autoOption6 && saved.autoOption7);
}

TEST_F(EverydayWindows, TheExtraButtonsCloseRanksWhenOneIsWithheld) {
    ASSERT_TRUE(start());
    // Opens the panel, notes the place of each of the five buttons from its x in steps of 120, and
    // closes the panel again so that the next call starts from the same state. Place 0 stands for
    // a button that is not shown.
    const auto offered = [this] {
        EXPECT_TRUE(driver.tap("@btitemepand.png"));
        std::vector<int> places;
        for (int number = 1; number <= 5; ++number) {
            const auto at = driver.find(formatText("@mvbuttondesicon%d.png", number));
            places.push_back(at ? toInt(at->x / 120) : 0);
        }
        tapInPane({585, 330});
        EXPECT_TRUE(worldAnswers());
        return places;
    };
    EXPECT_THAT(offered(), testing::ElementsAre(0, 1, 2, 3, 4));
    player().timeTrusted = false;
    // The fourth button is withheld while the time is not trusted, and the fifth moves up from
    // place 4 to place 3.
    EXPECT_THAT(offered(), testing::ElementsAre(0, 1, 2, 0, 3));
    character().cact = 99;
    character().giftCodeUsed = true;
    // Resealed, so that the buttons now missing are withheld for the two fields and not for a
    // broken seal.
    game().resealCharacter();
    EXPECT_THAT(offered(), testing::ElementsAre(0, 0, 1, 0, 0));
    // Left unsealed on purpose: the character no longer matches its check value, and no button is
    // offered.
    ++character().guardSumB;
    EXPECT_THAT(offered(), testing::Each(0));
}

TEST_F(EverydayWindows, TheTeleportListTravelsOnlyWhereTheHeroMayGo) {
    constexpr int kLevel5Field = 8;
    ASSERT_TRUE(start(HeroClass::Knight, 5));
    // Finds the row by the map's name and taps at a fixed x on its height. A failed assertion in
    // here leaves only the lambda, and the test goes on.
    const auto pressRowOf = [this](int mapId) {
        const auto row = driver.find(scene().world().mapName(mapId));
        ASSERT_TRUE(row) << mapId;
        driver.tap({276, row->y});
    };
    ASSERT_TRUE(play("gold 5000\nwait 6\ntap @btoption5.png"));
    // The next field is beyond a hero of level 5, so the press must leave the list open.
    pressRowOf(kLevel5Field + 1);
    EXPECT_TRUE(isOpen(WindowTag::Teleport));
    pressRowOf(kLevel5Field);
    EXPECT_TRUE(scene().checkMap(kLevel5Field));
    // The journey cost 1000 of the 5000 gold.
    EXPECT_EQ(character().gold, 4000);
    EXPECT_TRUE(worldAnswers());

    scene().world().goTo(mapid::kMainTown);
    ASSERT_TRUE(play("npc 6"));
    EXPECT_FALSE(driver.sees(scene().world().mapName(mapid::kFrontierTown)));
    pressRowOf(mapid::kForestTown);
    EXPECT_TRUE(scene().checkMap(mapid::kForestTown));
    // Travel from this NPC's list is free: the gold is still 4000.
    EXPECT_EQ(character().gold, 4000);
}

TEST_F(EverydayWindows, ThePickerListsWhatSuitsTheButton) {
    ASSERT_TRUE(start());
    // A skill needs both entries: the opening holds its type and highest level, the learned object
    // the level reached.
    const auto know = [this](int id, SkillType type, int level, int maxLevel = 20) {
        player().skillOpens.put({.id = id, .maxLevel = maxLevel, .skillType = type});
        player().learnedSkills.push_back(std::make_shared<SkillObject>(SkillObject{.skillId = id, .level = level}));
    };
    const auto listed = [this](PickerKind kind) {
        std::vector<int> ids;
        for (const SkillPtr& skill : pickableSkills(player(), kind)) ids.push_back(skill->skillId);
        return ids;
    };
    player().learnedSkills.clear();
    know(1, SkillType::Flying, 1);
    // Learned twice, yet to be listed once.
    know(1, SkillType::Flying, 1);
    know(2, SkillType::Aura, 1);
    // Level 0 is listed here because the highest level is 0 too; the next skill, at 0 of 20, is
    // left out.
    know(3, SkillType::Buff, 0, 0);
    know(4, SkillType::Area, 0);
    know(5, SkillType::Passive, 1);
    know(6, SkillType::TimedAttack, 1);
    // Passive and timed skills are missing even from the widest list. Leaving out auras drops 2,
    // and asking for attacks drops the buff 3 as well.
    EXPECT_THAT(listed(PickerKind::Any), testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(listed(PickerKind::NoAuras), testing::ElementsAre(1, 3));
    EXPECT_THAT(listed(PickerKind::AttacksOnly), testing::ElementsAre(1));

    player().learnedSkills.clear();
    for (int i = 0; i < 4; ++i) know(skill::kFirstFragmentSkill + i, SkillType::Buff, 1);
    // Of the four fragment skills only the one at the same offset as the chosen faction is listed,
    // here offset 1.
    character().thelucChoice = mapid::kFirstFaction + 1;
    EXPECT_THAT(listed(PickerKind::Any), testing::ElementsAre(skill::kFirstFragmentSkill + 1));
}

TEST_F(EverydayWindows, ThePickerFillsKeepsAndEmptiesAButton) {
    ASSERT_TRUE(start(HeroClass::Mage, 50));
    const auto attack = std::ranges::find_if(player().learnedSkills, [this](const SkillPtr& skill) {
        return isAttack(player().skillOpens.find(skill->skillId)->skillType);
    });
    const int skillId = (*attack)->skillId;
    // Sets the skill to level 1, so that the picker has a usable attack to offer.
    learn(skillId);
    const auto isOnAButton = [&] { return std::ranges::count(character().controls, skillId) > 0; };

    ASSERT_TRUE(play("tap @btlocksk.png\ntap 725 85\ntap @btadd.png"));
    EXPECT_TRUE(isOnAButton());
    // Closing the picker without a choice must keep what the button had.
    ASSERT_TRUE(play("tap 725 85\ntap @close.png"));
    EXPECT_TRUE(isOnAButton());
    ASSERT_TRUE(play("tap 725 85\ntap 276 256"));
    EXPECT_FALSE(isOnAButton());
    EXPECT_TRUE(worldAnswers());
}

TEST_F(EverydayWindows, TheConsumablesPanelSumsStacksAndUsesTheFirstSoundOne) {
    ASSERT_TRUE(start());
    const ItemPtr edited = give(item::kLuckBooster, 40);
    // Breaks the stack's check value. The panel still counts it, 40 and 1 making 41, but the use
    // must pass it over and take the single booster, which leaves only this stack in the bag.
    ++edited->ck;
    give(item::kLuckBooster, 1);
    ASSERT_TRUE(play("tap @btitemepand2.png\nexpect \"41\"\ntap @itemicon610.png"));
    EXPECT_FALSE(isOpen(WindowTag::Info));
    EXPECT_THAT(allInBag(player(), item::kLuckBooster), testing::ElementsAre(edited));
    EXPECT_EQ(std::ranges::count(player().skillHotros, item::kLuckBooster, &HotroObject::skillId), 1);

    ASSERT_TRUE(play("tap @btitemepand2.png\ntap @btitemepand2.png"));
    EXPECT_FALSE(isOpen(WindowTag::Info));
}

TEST_F(EverydayWindows, TheMinimapFollowsTheHeroAndGoesWithTheMap) {
    ASSERT_TRUE(start());
    MapClass& map = scene().world().map;
    // An absent marker gives (0, 0), which fails each of the position checks below.
    const auto marker = [this] { return driver.find("@mvmapsmallicon1_1.png").value_or(Vec2{0, 0}); };
    map.heroActor->teleport(map.centre());
    ASSERT_TRUE(play("tap @btsmallmap.png"));
    EXPECT_LT(glm::distance(marker(), Vec2{400, 270}), 2);

    map.heroActor->teleport(map.centre() + Vec2{100, 100});
    driver.wait(0.1f);
    // The hero has moved but the marker has not: the map scrolls beneath it, and (400, 270) is the
    // middle of the view.
    EXPECT_LT(glm::distance(marker(), Vec2{400, 270}), 2);
    map.heroActor->teleport({map.size().x - 200, map.centre().y});
    driver.wait(0.1f);
    // Near the map's edge the scrolling stops, so the marker itself moves to the right.
    EXPECT_GT(marker().x, 500);

    ASSERT_TRUE(play("tap @close.png"));
    EXPECT_FALSE(map.minimapShown());
    // Opened again, so that its closing is the work of the change of map.
    ASSERT_TRUE(play("tap @btsmallmap.png"));
    scene().world().goTo(mapid::kForestTown);
    EXPECT_FALSE(isOpen(WindowTag::Minimap));
    EXPECT_TRUE(worldAnswers());
}

TEST_F(EverydayWindows, TheMinimapShowsWholeTheNamesOfTheMarkersInView) {
    constexpr Rect kViewport{{100, 70}, {600, 400}};
    ASSERT_TRUE(start());
    for (const int town : {mapid::kMainTown, mapid::kForestTown, mapid::kSoulTown, mapid::kRevivalTown}) {
        scene().world().goTo(town);
        MapClass& map = scene().world().map;
        // Close to the left and right edges, where a name beside its marker is likeliest to be cut
        // off.
        for (const float across : {0.05f, 0.95f}) {
            map.heroActor->teleport({map.size().x * across, map.centre().y});
            ASSERT_TRUE(play("wait 0.2\ntap @btsmallmap.png\nwait 0.2"));
            for (const std::vector<MapObject*>* named : {&map.npcs, &map.portals}) {
                for (const MapObject* object : *named) {
                    const Node& name = *object->miniLabel;
                    // Both corners are converted and subtracted, so the box has the size shown on
                    // the screen, scaling included.
                    const Rect box{name.toWindow({0, 0}), name.toWindow(name.size()) - name.toWindow({0, 0})};
                    // A marker counts as in view by the middle of its icon; the names of the
                    // others may be cut.
                    if (!kViewport.contains(object->miniIcon->toWindow(object->miniIcon->size() / 2.0f))) continue;
                    EXPECT_TRUE(kViewport.contains(box)) << object->title << " on map " << town << " at " << across;
                }
            }
            ASSERT_TRUE(play("tap @close.png"));
        }
    }
}

}  // namespace
}  // namespace velor
