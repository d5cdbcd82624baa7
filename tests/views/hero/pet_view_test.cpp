/*
 * Drives the pet window by taps and drags at fixed positions, then compares the player's pet items
 * and option lines with what was done. Several tests restart before the last checks, so those read
 * saved data. Items written to directly are resealed before the game uses them again.
 */
#include <gmock/gmock.h>

#include "core/ids/skills.h"
#include "core/ids/slots.h"
#include "rules/bag_grid.h"
#include "scene/windows/hero_windows.h"
#include "support/hero_journey.h"

namespace velor {
namespace {

constexpr Vec2 kPetWeaponSlot{250, 355};
constexpr Vec2 kPetArmourSlot{84, 355};
constexpr Vec2 kMainSkillPlus{91, 211};
constexpr Vec2 kAgilityPlus{135, 95};
constexpr Vec2 kSwitchButton{94, 38};

class PetWindow : public HeroJourney {
protected:
    /// Opens it beside the bag, for a pet of the mage's class.
    ItemPtr openOnPet(int level, int skillLevel = 0) {
        // EXPECT is used because googletest's ASSERT can't stand in a function that returns a
        // value.
        EXPECT_TRUE(startEmpty());
        const ItemPtr pet = wearPet(level, {{skill::kFlameStar, skillLevel}});
        EXPECT_TRUE(openBag());
        openPet(scene());
        return pet;
    }
};

TEST_F(PetWindow, APetThatIsPutOnHasItsStatsAtOnceAndItsWindow) {
    ASSERT_TRUE(startEmpty());
    promote(0, 3);
    const ItemPtr pet = give(item::kPet);
    pet->lineCode(pet_line::kLevel) = 30;
    game().reseal(*pet);
    ASSERT_TRUE(play("tap @btoption2.png\ntap @btheroexpand.png"));
    dragFromBag(*pet, {440, 205});
    EXPECT_GT(player().petStats[pet_stat::kHp], 0);
    driver.tap(Vec2{470, 175});
    EXPECT_TRUE(isOpen(WindowTag::Pet));
}

TEST_F(PetWindow, ASlotTakesOneItemOfItsKindAndOfThePetsClass) {
    openOnPet(30);
    const ItemPtr bow = give(itemFor(HeroClass::Archer, ItemKind::Weapon));
    const ItemPtr staff = give(itemFor(HeroClass::Mage, ItemKind::Weapon));
    const ItemPtr spare = give(staff->itemId);

    // A weapon dropped on the armour slot is refused without the class message, which belongs to
    // an item of the right kind but the wrong class.
    dragFromBag(*staff, kPetArmourSlot);
    EXPECT_FALSE(driver.sees("does not match"));
    dragFromBag(*bow, kPetWeaponSlot);
    EXPECT_TRUE(driver.sees("does not match"));
    // Turns to the window's other side, where the same drop must not reach the weapon slot.
    driver.tap(kSwitchButton);
    dragFromBag(*staff, kPetWeaponSlot);
    EXPECT_THAT(player().petItems, testing::IsEmpty());

    driver.tap(kSwitchButton);
    dragFromBag(*staff, kPetWeaponSlot);
    // The slot is taken by now, so the spare stays in the bag and the first staff stays worn.
    dragFromBag(*spare, kPetWeaponSlot);
    EXPECT_THAT(player().petItems, testing::ElementsAre(staff));

    ASSERT_TRUE(restart());
    ASSERT_EQ(player().petItems.size(), 1u);
    ASSERT_TRUE(openBag());
    openPet(scene());
    driver.drag(kPetWeaponSlot, bagCell(35));
    EXPECT_THAT(player().petItems, testing::IsEmpty());
    EXPECT_EQ(player().bagItems.size(), 3u);
}

TEST_F(PetWindow, WarnsOfWhatItWearsForAnotherClass) {
    openOnPet(30);
    scene().windows().close(WindowTag::Pet);
    const ItemPtr bow = give(itemFor(HeroClass::Archer, ItemKind::Weapon));
    // Dragging would refuse this bow, so the test moves it by hand: out of the bag, location and
    // cell set, resealed, then added to the pet's items.
    takeFromBag(player(), bow);
    bow->itemLocation = Location::WornByPet;
    bow->cell = pet_slot::kWeapon;
    game().reseal(*bow);
    player().petItems.push_back(bow);

    openPet(scene());
    EXPECT_TRUE(driver.sees(" - Equipping the wrong class "));
    EXPECT_TRUE(driver.sees(" has no effect. Need replacement"));
}

TEST_F(PetWindow, PointsStopAtTheBudgetAndASkillAtItsMaximum) {
    const ItemPtr pet = openOnPet(30, 18);
    // From 18 the third press has nowhere to go, as the skill ends at 20. Level 30 gives 30 skill
    // points, so 10 remain.
    for (int press = 0; press < 3; ++press) driver.tap(kMainSkillPlus);
    EXPECT_TRUE(driver.sees("Skill points: 10"));

    // 100 + 48 uses 148 of the 150 points a level 30 pet has, so two of the three agility presses
    // count.
    pet->line(pet_line::kVitalityEnergy) = {100, 48};
    game().reseal(*pet);
    scene().actionDelegate(Action::CloseInfo);
    driver.tap(kSwitchButton);
    for (int press = 0; press < 3; ++press) driver.tap(kAgilityPlus);
    EXPECT_TRUE(driver.sees("Potential: 0"));

    ASSERT_TRUE(restart());
    const ItemObject& saved = *findWornPet(player());
    EXPECT_EQ(saved.lineValue(pet_line::kMainSkill), 20);
    EXPECT_EQ(saved.line(pet_line::kStrengthAgility), (OptionLine{0, 2}));
}

}  // namespace
}  // namespace velor
