/*
 * Recomputes a pet's stats with updatePetUpc and checks the values, the presence flag and the
 * check value over them. The pet is an item the hero wears, whose lines hold its level, attribute
 * points, main skill and passives, while its gear is worn at a location of its own. The main skill
 * decides which kind of damage counts and which class of gear works. As in the hero's tests, a
 * change shows only after the next recomputation.
 */
#include "rules/stats/pet_stats.h"

#include "rules/rules_fixture.h"

namespace velor {
namespace {

using testing::Each;

constexpr int kPlainAttack = 33;
constexpr int kElementAttack = 11;

class PetStats : public RulesFixture {
protected:
    PetStats() {
        // The effects carry no amounts: their property alone marks the skill as physical or
        // elemental. The class codes decide which gear the pet can use.
        defineSkill({.id = kPlainAttack, .classCode = 24, .effects = {{{prop::kPhysicalDamagePct}}}});
        defineSkill({.id = kElementAttack, .classCode = 1, .effects = {{{prop::kSkillDamage}}}});
    }

    /// With 10, 21, 30 and 40 points spent.
    void wearPet(int level, int mainSkill, const Lines& passives = {}) {
        Lines lines{{level, 0}, {10, 21}, {30, 40}, {mainSkill, 1}};
        lines.insert(lines.end(), passives.begin(), passives.end());
        // Leaves just one pet on the hero. Gear from givePet() is not in this list, so a test may
        // dress the pet before calling this.
        player.wornItems.clear();
        wear({.id = item::kPet, .kind = ItemKind::Pet}, withLines(lines));
    }

    void givePet(const ItemObjectOpen& definition, const ItemObject& fields = {}) {
        wear(definition, fields, Location::WornByPet);
    }

    int updated(std::size_t stat) {
        updatePetUpc(player);
        return player.petStats[stat];
    }

    bool statsAreSealed() const { return player.petUpcCk == getUpcPetCk(player); }
};

TEST_F(PetStats, GrowWithLevelAndAttributesAndVanishWithThePet) {
    wearPet(40, kPlainAttack);
    givePet({.id = 1, .kind = ItemKind::Armour}, withLines({{prop::kVitality, 30},
                                                            {prop::kToughness, 12},
                                                            {prop::kAllResists, 79},
                                                            {prop::kMaxHpPct, 10},
                                                            {prop::kBurnTime, 14},
                                                            {prop::kSealRatings, 250},
                                                            {prop::kDamagePerLevel, 20}}));
    updatePetUpc(player);

    // The first value is 100 + 3 * 10 points + 40 / 20 from the per-level line = 132. Entries not
    // listed are zero.
    EXPECT_EQ(player.petStats, (std::array<int, 29>{132, 7601, 75, 76, 76, 76, 76,  76,  76, 17, 66, 10,
                                                    73,  0,    0,  12, 5,  0,  393, 323, 0,  0,  25}));
    EXPECT_TRUE(player.petPresent);
    EXPECT_TRUE(statsAreSealed());

    player.wornItems.clear();
    updatePetUpc(player);
    EXPECT_THAT(player.petStats, Each(0));
    EXPECT_FALSE(player.petPresent);
    // Without a pet the zeroed stats still get a matching check value, so an absent pet differs
    // from a failed check.
    EXPECT_TRUE(statsAreSealed());
}

TEST_F(PetStats, OnlyDamageOfThePetsOwnModeCounts) {
    givePet({.id = 708, .kind = ItemKind::Ring, .setId = item_set::kTorvin}, withLines({{prop::kPhysicalDamage, 10}}));
    givePet({.id = 709, .kind = ItemKind::Ring, .setId = item_set::kTorvin}, withLines({{prop::kFireDamage, 80}}));

    wearPet(1, kPlainAttack);
    // The two rings complete a set that raises damage by half: (100 + 10 + 30) * 3 / 2 = 210. The
    // fire line is ignored here and counts in elemental mode, where the fourth attribute replaces
    // the first: (100 + 80 + 120) * 3 / 2 = 450.
    EXPECT_EQ(updated(pet_stat::kDamage), (100 + 10 + 3 * 10) * 3 / 2);
    wearPet(1, kElementAttack);
    EXPECT_EQ(updated(pet_stat::kDamage), (100 + 80 + 3 * 40) * 3 / 2);
}

TEST_F(PetStats, ItemsOfAnotherClassGiveNothing) {
    givePet({.id = 5, .kind = ItemKind::Helmet, .classDigits = 245}, withLines({{prop::kReflect, 1}}));
    givePet({.id = 6, .kind = ItemKind::Gloves, .classDigits = 16}, withLines({{prop::kReflect, 10}}));
    givePet({.id = 7, .kind = ItemKind::Boots}, withLines({{prop::kReflect, 100}}));

    // Gear fits if it shares a digit with the main skill's class code: 24 meets 245, and 1 meets
    // 16. An undefined main skill leaves only the boots, which name no class.
    for (const auto& [mainSkill, reflect] : {std::pair{kPlainAttack, 101}, {kElementAttack, 110}, {999, 100}}) {
        wearPet(1, mainSkill);
        EXPECT_EQ(updated(pet_stat::kReflect), reflect) << mainSkill;
    }
}

TEST_F(PetStats, PassivesAwakenWithItsLevel) {
    // Each passive gives its id per level, and the ring lifts level 1 to 2, so each digit of the
    // total shows one passive. The fourth works already at 49; the others join at 50, 70 and 90.
    for (const int id : {1, 10, 100, 1000}) defineSkill({.id = id, .effects = {{{prop::kReflect, 0, id}}}});
    givePet({.id = 708, .kind = ItemKind::Ring}, withLines({{prop::kAllSkills, 1}}));

    for (const auto& [level, reflect] : {std::pair{49, 2000}, {50, 2002}, {69, 2002}, {70, 2022}, {90, 2222}}) {
        wearPet(level, kPlainAttack, {{1, 1}, {10, 1}, {100, 1}, {1000, 1}});
        EXPECT_EQ(updated(pet_stat::kReflect), reflect) << level;
    }
}

TEST_F(PetStats, AnEditedDefinitionLeavesStatsThatFailTheirCheck) {
    wearPet(90, kPlainAttack, {{5, 1}});
    // Altered after its check value was set, this passive makes the whole update fail, not just
    // its own effect.
    defineSkill({.id = 5}).effects[0] = {prop::kDamage, 9999, 0};
    updatePetUpc(player);
    EXPECT_FALSE(player.petPresent);
    EXPECT_FALSE(statsAreSealed());
}

}  // namespace
}  // namespace velor
