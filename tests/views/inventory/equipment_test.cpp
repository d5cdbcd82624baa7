/*
 * Checks which items a hero may wear in a slot and how worn items add up to a wealth score. The
 * first test asks fitsSlot about a table of heroes and definitions. The second puts items on one
 * after another and reads wealthScore in between, so its later totals build on the earlier ones.
 */
#include "rules/rules_fixture.h"
#include "rules/wealth.h"
#include "views/inventory/equipment_panels.h"

namespace velor {
namespace {

using Equipment = RulesFixture;
using enum ItemKind;

TEST_F(Equipment, FitsASlotByKindClassAndTier) {
    const ItemObjectOpen dagger{.kind = Weapon, .marker = kOffHandMarker};
    const struct {
        HeroClass heroClass;
        ItemObjectOpen definition;
        ItemKind slot;
        bool fits;
    } cases[] = {
        {HeroClass::Mage, {.kind = Shield}, Shield, true},
        {HeroClass::Mage, dagger, Shield, false},
        {HeroClass::Spellblade, dagger, Shield, true},
        {HeroClass::Knight, dagger, Armour, false},
        {HeroClass::Knight, {.id = item::kSetSword, .kind = Weapon}, Shield, true},
        {HeroClass::Knight, {.kind = Weapon}, Shield, false},
        {HeroClass::Brawler, {.kind = Ring, .classDigits = 37}, Ring, true},
        {HeroClass::Archer, {.kind = Ring, .classDigits = 245}, Ring, false},
        {HeroClass::Knight, {.kind = Ring, .setId = 3}, Ring, false},
        {HeroClass::Knight, {.kind = SkillTalisman, .requiredLevel = 11}, SkillTalisman, false},
        {HeroClass::Knight, {.kind = Charm, .requiredLevel = 300, .classDigits = 1}, Charm, true},
    };
    for (const auto& each : cases) {
        hero.heroClass = each.heroClass;
        // The printed number is the row's index in the table, so a failure names its case.
        EXPECT_EQ(fitsSlot(hero, {}, each.definition, each.slot), each.fits) << &each - cases;
    }
}

TEST_F(Equipment, IsWorthItsGradeForEachUpgradeAndFilledLine) {
    // Three upgrades and two filled lines make five, as the open line adds nothing; at a grade of
    // 7 the wings give 35.
    ItemObject lined = withLines({{prop::kDamage, 1}, {prop::kOpenLine, 0}, {prop::kToughness, 1}}, 13);
    lined.upgradeLevel = 3;
    wear({.id = 1, .kind = Wings, .requiredLevel = 49}, lined);
    EXPECT_EQ(wealthScore(player), 7 * 5);

    int id = 1;
    for (const int level : {100, 280, 300})
        wear({.id = ++id, .kind = Ring, .requiredLevel = level}, {.upgradeLevel = 1});
    // The reference leads to the worn item itself, so the later edit changes what wealthScore
    // reads.
    ItemObject& setPiece = wear({.id = 9, .kind = Ring, .setId = 3}, {.upgradeLevel = 1});
    EXPECT_EQ(wealthScore(player), 35 + 14 + 16 + 18 + 20);

    // The whole 20 of the piece is lost, not just the added levels: 103 falls to 83.
    setPiece.upgradeLevel = 15;
    EXPECT_EQ(wealthScore(player), 35 + 14 + 16 + 18) << "an edited item counts for nothing";
}

}  // namespace
}  // namespace velor
