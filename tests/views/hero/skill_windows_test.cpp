/*
 * Plays through the skill tree, the skill ring and the faction window as a player would, and
 * checks levels and points after restarts. Points are set up through the hero's level, rebirths
 * and meridians, and the windows must keep to them. One test calls layOutSkills directly over the
 * game's own skill definitions instead of tapping.
 */
#include <gmock/gmock.h>

#include "engine/strings.h"
#include "rules/skill_points.h"
#include "scene/hud/control_hero_play.h"
#include "scene/hud/control_skill_play.h"
#include "scene/hud/ring_button.h"
#include "scene/windows/hero_windows.h"
#include "support/hero_journey.h"
#include "views/hero/skill_layout.h"
#include "world/world.h"

namespace velor {
namespace {

class SkillWindows : public HeroJourney {
protected:
    testing::AssertionResult openTree() { return play("tap @btoption3.png"); }
    testing::AssertionResult tapSkill(int skillId) { return play(formatText("tap @skillicon%d.png", skillId)); }
};

TEST_F(SkillWindows, ASkillIsUnlockedRaisedWithinThePointsAndCast) {
    ASSERT_TRUE(startEmpty(HeroClass::Mage, 2));
    give(item::kSkillBook);
    ASSERT_TRUE(openTree());
    ASSERT_TRUE(tapSkill(skill::kFireBurst));
    ASSERT_TRUE(play("tap \"Learn\"\nwait 1\ntap \"OK\""));
    // Learning unlocks the skill at level 0; raising it takes points of its own.
    ASSERT_EQ(levelOf(skill::kFireBurst), 0);

    // A level 2 hero has two points, so the third press must change nothing. The skill's cell is
    // tapped again whenever its Upgrade button is no longer in view.
    for (int press = 0; press < 3; ++press) {
        if (!driver.sees("Upgrade")) driver.tap(Vec2{531, 390});
        ASSERT_TRUE(driver.tap("Upgrade"));
    }
    EXPECT_TRUE(driver.sees("Skill points: 0"));

    ASSERT_TRUE(restart());
    EXPECT_EQ(levelOf(skill::kFireBurst), 2);
    const Vec2 button = scene().ring().button(1).position();
    // While the ring is unlocked, a tap on a button offers skills to put there. Once it is locked
    // again the same tap casts, which the spent mana proves.
    ASSERT_TRUE(play("wait 2\ntap @btlocksk.png"));
    driver.tap(button);
    const Vec2 offered = driver.find(formatText("@skillicon%d.png", skill::kFireBurst)).value();
    driver.tap(offered - Vec2{0, 36});  // The picker's plus, under the icon.
    ASSERT_TRUE(play("wait 1\ntap @btlocksk_dis.png"));
    driver.tap(button);
    EXPECT_LT(scene().bars().mp().value, scene().bars().mp().max);
}

TEST_F(SkillWindows, MasterSkillsOpenAtTheLastTierAndTakeThePointsOfRebirths) {
    ASSERT_TRUE(start(HeroClass::Knight, 300));
    // One rebirth gives one master point. It is counted apart from the 300 ordinary points, which
    // must stay whole after the upgrade.
    promote(1, 3);
    grantMasterSkills(player());
    ASSERT_TRUE(openTree());
    ASSERT_TRUE(play("tap \"Advanced\"\ntap 633 110\nexpect \"Skill points Master: 1\"\nexpect \"Skill Master\""));
    ASSERT_TRUE(tapSkill(skill::kWingMastery));
    ASSERT_TRUE(play("tap \"Upgrade\"\nexpect \"Skill points Master: 0\"\nexpect \"Skill points: 300\""));
    ASSERT_TRUE(restart());
    EXPECT_EQ(levelOf(skill::kWingMastery), 1);
}

TEST_F(SkillWindows, ACellFollowsAGrantedSkillWhileItLasts) {
    ASSERT_TRUE(start());
    const auto setMeridian = [this](int points) {
        hero().meridians[0] = points;
        game().resealCharacter();
        scene().updateHeroUpc(true);
    };
    setMeridian(1000);
    ASSERT_TRUE(openTree());
    ASSERT_TRUE(driver.tap("Extra"));

    // The grant is applied anew while the page stands open, and the cell must still lead to the
    // skill.
    setMeridian(1001);
    ASSERT_TRUE(tapSkill(skill::kMeridian));
    EXPECT_TRUE(isOpen(WindowTag::Info));

    scene().actionDelegate(Action::CloseInfo);
    // With no meridian points the grant ends. The icon can still be tapped, but it must open
    // nothing.
    setMeridian(0);
    ASSERT_TRUE(tapSkill(skill::kMeridian));
    EXPECT_FALSE(isOpen(WindowTag::Info));
}

TEST_F(SkillWindows, EverySkillOfEveryClassHasACellOfItsOwnInsideThePanel) {
    ASSERT_TRUE(start());
    for (const HeroClass heroClass : kHeroClasses) {
        SkillList skills;
        for (const SkillObjectOpen& skill : player().skillOpens) {
            // Takes every skill the class could own, whatever its level, so a clash between two
            // definitions shows even if no hero has learned both.
            if (class_code::isMaster(skill.classCode) || class_code::belongsTo(skill.classCode, heroClass)) {
                skills.push_back(std::make_shared<SkillObject>(SkillObject{.skillId = skill.id}));
            }
        }
        for (const SkillPage page : {SkillPage::Tree, SkillPage::Tiers, SkillPage::Master}) {
            const auto places = layOutSkills(player(), skills, heroClass, page).value();
            for (const SkillPlace& place : places) {
                SCOPED_TRACE(formatText("class %d, skill %d", heroClass, place.skill->skillId));
                // The panel spans x 31 to 236 and y 106 to 390, edges included, since the first
                // tree column and the bottom row lie on them.
                EXPECT_TRUE((Rect{{31, 106}, {205, 284}}.contains(place.at)));
                // A place counts itself, so 1 means that no other skill shares it.
                EXPECT_EQ(std::ranges::count(places, place.at, &SkillPlace::at), 1);
            }
        }
    }
}

TEST_F(SkillWindows, AFactionIsJoinedForATokenAndThenShutsOutTheOthers) {
    ASSERT_TRUE(startEmpty());
    const auto visit = [this](int faction) {
        scene().world().goTo(faction);
        openTheluc(scene());
    };
    give(item::kScoreToken);
    give(item::kRebirthMaterial3);
    visit(112);
    EXPECT_TRUE(driver.sees("Skill Faction:"));
    EXPECT_TRUE(driver.sees("(Faction Battle Reward Random)"));
    ASSERT_TRUE(play("tap \"Join\"\nwait 1\ntap \"OK\""));
    ASSERT_TRUE(restart());
    EXPECT_EQ(character().thelucChoice, 112);

    // A member of 112 gets no button at another faction.
    visit(114);
    EXPECT_FALSE(driver.sees("@btsmall.png"));
    scene().actionDelegate(Action::Faction);
    visit(112);
    ASSERT_TRUE(play("tap \"Leave\"\nwait 1\ntap \"OK\""));
    EXPECT_EQ(character().thelucChoice, 0);
    // Both items given at the start are gone: joining and leaving used up the token and the
    // material between them.
    EXPECT_TRUE(player().bagItems.empty());
}

}  // namespace
}  // namespace velor
