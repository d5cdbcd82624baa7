/*
 * Prepares a veteran knight, applies one reset at a time and checks both what it takes back and
 * what it leaves alone. Each test calls startVeteran() first, then gives the item and confirms the
 * reset. Two of the tests then kill and restart the game before they read the hero, so a reset
 * that was not saved fails.
 */
#include <gmock/gmock.h>

#include "core/ids/skills.h"
#include "rules/skill_points.h"
#include "support/hero_journey.h"
#include "world/world.h"

namespace velor {
namespace {

class ResetItems : public HeroJourney {
protected:
    // Only tier 3 brings the master skills, so a test that passes 2 gets a veteran without them.
    void startVeteran(int masterTier = 3) {
        driver.launch();
        ASSERT_TRUE(startEmpty(HeroClass::Knight, 250));
        player().wornItems.clear();
        hero().spentPoints = {50, 0, 0, 0};
        promote(12, masterTier);
        if (masterTier == 3) grantMasterSkills(player());
        learn(skill::kLunge, 7);
    }
    testing::AssertionResult survivesACrash() {
        driver.kill();
        return restart();
    }
};

TEST_F(ResetItems, EachTakesBackOnlyWhatItIsFor) {
    struct Row {
        RebirthKind kind;
        int itemId;
        // For the rebirth, the class skill falls from 7 to 0, the potential from 50 to 0 and the
        // level from 250 to 1, while the resets rise from 12 to 13. The master skill stays at 4
        // and the pet skill at 9.
        std::array<int, 6> after;  ///< Class skill, master skill, potential, level, resets, pet skill.
    };
    for (const Row& row : {Row{RebirthKind::ClassSkills, item::kSkillReset, {0, 4, 50, 250, 12, 9}},
                           Row{RebirthKind::MasterSkills, item::kMasterSkillReset, {7, 0, 50, 250, 12, 9}},
                           Row{RebirthKind::StatPoints, item::kPointReset, {7, 4, 0, 250, 12, 9}},
                           Row{RebirthKind::Rebirth, item::kRebirthToken, {0, 4, 0, 1, 13, 9}},
                           Row{RebirthKind::Pet, item::kPetReset, {7, 4, 50, 250, 12, 0}}}) {
        SCOPED_TRACE(row.itemId);
        startVeteran();
        learn(skill::kShieldMastery, 4);
        wearPet(40, {{skill::kFlameStar, 9}});

        // The first attempt is made without the item and must only report it missing.
        confirmReset(row.kind);
        EXPECT_TRUE(driver.sees(game().getText(Text::MissingItem)));
        give(row.itemId);
        confirmReset(row.kind);

        ASSERT_TRUE(survivesACrash());
        const ItemObject& pet = *findWornPet(player());
        EXPECT_EQ((std::array{levelOf(skill::kLunge), levelOf(skill::kShieldMastery), hero().spentPoints[0],
                              hero().level, hero().resets, pet.lineValue(pet_line::kMainSkill)}),
                  row.after);
        // A skill that was never learned has to stay locked; a reset that wrote 0 to every skill
        // would unlock it.
        EXPECT_EQ(levelOf(skill::kUppercut), SkillObject::kLocked);
        EXPECT_EQ(pet.lineCode(pet_line::kLevel), 40);
        EXPECT_EQ(pet.lineCode(pet_line::kMainSkill), skill::kFlameStar);
        EXPECT_THAT(player().bagItems, testing::IsEmpty());
    }
}

TEST_F(ResetItems, AChangeOfSectBringsNewSkillsUnlockedAndANewLook) {
    // The old sect's class skills go either way, but a master skill survives the change when the
    // veteran had the third tier.
    for (const int masterTier : {2, 3}) {
        startVeteran(masterTier);
        give(item::kClassChange);
        confirmReset(RebirthKind::FirstSect, static_cast<int>(HeroClass::Spellblade));
        EXPECT_TRUE(driver.sees("@heroimg4.png"));
        EXPECT_TRUE(play("tap 600 300\nwait 2")) << "the new figure walks";

        ASSERT_TRUE(survivesACrash());
        EXPECT_EQ(hero().heroClass, HeroClass::Spellblade);
        EXPECT_EQ(hero().spentPoints[0], 0);
        EXPECT_EQ(freeSkillPoints(player()), 250);
        EXPECT_EQ(levelOf(skill::kFireBurst), 0);
        EXPECT_FALSE(findLearnedSkill(player(), skill::kUppercut));
        EXPECT_EQ(findLearnedSkill(player(), skill::kShieldMastery) != nullptr, masterTier == 3);
    }
}

TEST_F(ResetItems, ASectThatDoesNotExistCostsNothing) {
    startVeteran();
    give(item::kClassChange);
    // Neither call names a class, unlike the valid change above, so both must leave the class and
    // the item as they are.
    confirmReset(RebirthKind::FirstSect);
    confirmReset(RebirthKind::LastSect);
    EXPECT_EQ(hero().heroClass, HeroClass::Knight);
    EXPECT_EQ(countInBag(player(), item::kClassChange), 1);
}

}  // namespace
}  // namespace velor
