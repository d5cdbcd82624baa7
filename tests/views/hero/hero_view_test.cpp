// The hero window and what it leads to: potential, rebirth and the meridians.
#include <gmock/gmock.h>

#include "engine/strings.h"
#include "rules/bag_grid.h"
#include "rules/skill_points.h"
#include "rules/stats/potential.h"
#include "support/hero_journey.h"
#include "world/loot/hero_experience.h"
#include "world/world.h"

namespace velor {
namespace {

using testing::ElementsAre;

// These positions follow the window's layout. The tests drop the result of such taps, so a moved
// button shows up as a failed expectation further on.
constexpr Vec2 kRebirthPlus{274, 370};
constexpr Vec2 kStrengthPlus{274, 310};
constexpr Vec2 kAgilityPlus{274, 220};
constexpr Vec2 kRebirthButton{400, 105};
constexpr int kField = 7;

class HeroWindow : public HeroJourney {
protected:
    testing::AssertionResult openHero() { return play("tap @btoption1.png"); }
    testing::AssertionResult openMeridians() { return play("tap @btoption1.png\ntap @btherokm.png"); }
    // A failed ASSERT here returns from this helper alone; the calling test carries on.
    void pressRebirth() {
        ASSERT_TRUE(openHero());
        driver.tap(kRebirthPlus);
        driver.tap(kRebirthButton);
    }
    /// Leaves the hero just able to have its 26th rebirth.
    void prepareRebirth(int mapId = mapid::kMainTown) {
        ASSERT_TRUE(startEmpty(HeroClass::Mage, 175, mapId));
        promote(25, 1);
        // Tops the purse up to exactly the price of the 26th rebirth, 100'000 * 26. With level 175
        // and tier 1 nothing is left over, so losing one coin or one level is enough to be
        // refused.
        game().earn(WalletKind::Gold, 2'600'000 - character().gold);
        give(item::kRebirthMaterial1);
    }
};

TEST_F(HeroWindow, PotentialGoesInStepsUntilNoneIsLeft) {
    ASSERT_TRUE(start(HeroClass::Knight, 25));
    const int damage = hero().damageMaxB;
    ASSERT_TRUE(openHero());
    driver.tap(kStrengthPlus);
    // Level 25 gives 125 points, five a level. A step larger than what is left spends nothing:
    // +1000 is refused, +100 leaves 25, the second +100 is refused, and +10 leaves 15.
    ASSERT_TRUE(play(R"(tap "+1000"
                        tap "+100"
                        tap "+100"
                        tap "+10"
                        expect "Potential: 15")"));
    EXPECT_EQ(hero().damageMaxB, damage + 27);
    EXPECT_TRUE(driver.sees(std::to_string(hero().damageMinB) + '-' + std::to_string(hero().damageMaxB)));

    // Brings the 15 down to ten, where the plus starts to spend directly. The twelve presses that
    // follow are two more than the points left, so the surplus must be ignored.
    for (int press = 0; press < 5; ++press) ASSERT_TRUE(driver.tap("+1"));
    // The last ten go one at a time, with no popup.
    for (int press = 0; press < 12; ++press) driver.tap(kAgilityPlus);
    EXPECT_FALSE(driver.sees("+1000"));

    ASSERT_TRUE(restart());
    EXPECT_THAT(hero().spentPoints, ElementsAre(115, 10, 0, 0));
}

TEST_F(HeroWindow, AnEditedCharacterIsNotSealedAgainBySpending) {
    ASSERT_TRUE(start(HeroClass::Knight, 25));
    ASSERT_TRUE(openHero());
    driver.tap(kStrengthPlus);
    // The level changes without resealCharacter(), so the seal no longer matches. Had the press
    // spent points and sealed the hero again, the edited level would have become valid.
    ++hero().level;
    ASSERT_TRUE(driver.tap("+10"));
    EXPECT_EQ(hero().spentPoints[attribute::kStrength], 0);
    EXPECT_FALSE(game().isCharacterSealed());
}

TEST_F(HeroWindow, ARebirthTakesItsPriceAndAllButTheMasterSkills) {
    prepareRebirth();
    grantMasterSkills(player());
    learn(skill::kShieldMastery, 4);
    learn(skill::kFireBurst, 20);
    // These 1000 spent points must come back: the later check expects 26 * 150 + 5 = 3905 unspent,
    // which leaves room for none still spent.
    hero().spentPoints = {100, 200, 300, 400};
    hero().exp = 5000;
    game().resealCharacter();

    pressRebirth();
    EXPECT_TRUE(driver.sees("[HT]Rebirth: 26"));
    EXPECT_TRUE(worldAnswers());
    EXPECT_EQ(freeBagCells(player()), bag::kCells);

    // What follows is read after a kill and a restart, so it shows what was stored and not what
    // memory held.
    driver.kill();
    ASSERT_TRUE(restart());
    EXPECT_EQ(std::tuple(hero().resets, hero().level, hero().exp, character().gold), std::tuple(26, 1, 0, 0));
    EXPECT_EQ(unspentPotential(hero()), 26 * 150 + 5);
    EXPECT_TRUE(player().bagItems.empty());
    // Level 0 and kLocked are different states: a learned skill loses its points but stays
    // unlocked.
    EXPECT_EQ(levelOf(skill::kFireBurst), 0);
    EXPECT_EQ(levelOf(skill::kEnergyBolt), SkillObject::kLocked);
    EXPECT_EQ(levelOf(skill::kShieldMastery), 4);
}

TEST_F(HeroWindow, ARebornHeroRisesAgainAtOnce) {
    prepareRebirth();
    pressRebirth();
    // The rebirth has just left the hero at level 1 with no experience, so the amount for level 1
    // must carry it to 2 without a restart in between.
    gainExperience(scene().world(), game().getExp(1));
    driver.wait(2);
    ASSERT_TRUE(restart());
    EXPECT_EQ(hero().level, 2);
}

TEST_F(HeroWindow, ARebirthThatLacksAnythingCostsNothing) {
    // Each entry spoils one condition of a hero that could just pay: level 174, tier 0, or gold of
    // 2'599'999. The last raises the material's count without resealing that item, so its own seal
    // no longer fits.
    const std::pair<const char*, std::function<void()>> lacks[]{
        {"level", [this] { --hero().level; }},
        {"tier", [this] { hero().masterTier = 0; }},
        {"gold", [this] { game().pay(WalletKind::Gold, 1); }},
        {"sound material", [this] { ++player().bagItems.front()->count; }},
    };
    for (const auto& lack : lacks) {
        SCOPED_TRACE(lack.first);
        driver.launch();
        prepareRebirth();
        // What the popup showed as met is lost before the press.
        ASSERT_TRUE(openHero());
        driver.tap(kRebirthPlus);
        lack.second();
        // Renews the character's seal after the change, so that the refusal comes from the missing
        // condition and not from a broken seal.
        game().resealCharacter();
        driver.tap(kRebirthButton);
        EXPECT_EQ(hero().resets, 25);
        EXPECT_GE(character().gold, 2'599'999);
        EXPECT_EQ(player().bagItems.size(), 1u);
    }
}

TEST_F(HeroWindow, TheRebirthNamesThePromotionItAsksFor) {
    // The counts are the first at which rebirthTerms asks for tiers 1, 2 and 3. The hero stays at
    // tier 0 with level 300, so the promotion is still owed while the level is already enough.
    const std::pair<int, std::string> promotions[]{
        {10, "Promotion 150"}, {50, "Promotion 220"}, {80, "Promotion Master"}};
    for (const auto& [resets, line] : promotions) {
        SCOPED_TRACE(resets);
        driver.launch();
        ASSERT_TRUE(startEmpty(HeroClass::Mage, 300));
        promote(resets, 0);
        ASSERT_TRUE(openHero());
        driver.tap(kRebirthPlus);
        EXPECT_TRUE(driver.sees(line));
        EXPECT_TRUE(driver.sees(formatText("Skill Master: %d", resets + 1)));
    }
}

TEST_F(HeroWindow, ThereIsNoRebirthOutsideTheTowns) {
    // Level, tier, gold and material are all met here, which leaves the map as the one reason to
    // refuse.
    prepareRebirth(kField);
    pressRebirth();
    driver.wait(1);
    EXPECT_TRUE(driver.sees(game().getText(Text::RebirthOnlyInTown)));
    EXPECT_EQ(hero().resets, 25);
    EXPECT_EQ(player().bagItems.size(), 1u);
}

TEST_F(HeroWindow, PillsFromAFullBagRaiseAMeridianToItsNextTier) {
    ASSERT_TRUE(startEmpty());
    // At 99 a gain of one, two or three crosses into the next hundred, so the result does not hang
    // on the draw. The window shows three for each point, hence 297.
    hero().meridians[1] = 99;
    game().resealCharacter();
    give(item::kEnergyPill, 40);
    while (game().newItem(item::kRebirthMaterial1)) continue;
    const int agility = attributeTotal(hero(), attribute::kAgility);

    ASSERT_TRUE(openMeridians());
    ASSERT_TRUE(play("tap @hoangdaoicon2.png\nexpect \"297/3000\"\ntap \"Upgrade\""));
    EXPECT_EQ(hero().meridians[1], 99) << "without energy";

    // The pills share one cell. After 39 uses one pill is left and the bag is still full; the 40th
    // use frees the cell, and the press after it finds no pill.
    for (int pill = 0; pill < 39; ++pill) ASSERT_TRUE(driver.tap("Use"));
    EXPECT_EQ(countInBag(player(), item::kEnergyPill), 1);
    EXPECT_EQ(freeBagCells(player()), 0);
    for (int press = 0; press < 2; ++press) ASSERT_TRUE(driver.tap("Use"));
    EXPECT_EQ(freeBagCells(player()), 1);

    const int energy = hero().innerEnergy;
    ASSERT_GT(energy, 110) << "or the gate would pass it with no pills counted";
    ASSERT_TRUE(play("tap \"Upgrade\"\nexpect \"Agility: +5\""));

    driver.kill();
    ASSERT_TRUE(restart());
    EXPECT_EQ(hero().innerEnergy, energy - 7);
    EXPECT_EQ(attributeTotal(hero(), attribute::kAgility), agility + 5);
}

TEST_F(HeroWindow, TheLastMeridianTierCostsEvenWhenItFailsAndGrantsTheSkill) {
    ASSERT_TRUE(startEmpty());
    hero().meridians.fill(999);
    hero().innerEnergy = 5000;
    character().cc30 = 500;
    sealAfresh(character());
    ASSERT_TRUE(openMeridians());

    int failures = 0;
    for (int sign = 12; sign >= 1; --sign) {
        ASSERT_TRUE(driver.tap("@hoangdaoicon" + std::to_string(sign) + ".png"));
        // Repeats until a success moves the meridian off 999. An attempt costs 12 + 2 * sign
        // whether it succeeds or fails, from 36 for sign 12 down to 14 for sign 1. The assertion
        // on energy also ends the loop if a press does nothing.
        while (hero().meridians[static_cast<std::size_t>(sign - 1)] == 999) {
            const int energy = hero().innerEnergy;
            driver.tap(Vec2{408, 105});
            ASSERT_EQ(hero().innerEnergy, energy - (12 + 2 * sign));
            failures += driver.sees("] " + game().getText(Text::Failed));
        }
    }
    EXPECT_GT(failures, 0);
    EXPECT_TRUE(driver.sees("3000/3000"));

    // Sign 1 is still selected and already complete, so one more press must change nothing in the
    // hero, energy included.
    const HeroObject completed = hero();
    driver.tap(Vec2{408, 105});
    EXPECT_EQ(hero(), completed);
    ASSERT_TRUE(restart());
    // Twelve completed meridians give the granted skill level 12.
    EXPECT_EQ(levelOf(skill::kMeridian), 12);
}

}  // namespace
}  // namespace velor
