/*
 * Recomputes a sample hero's totals through updateHeroUpc and compares them with expected figures.
 * A test first changes what the totals depend on, such as worn items, skills, buttons or spent
 * points, then calls update() and reads the outcome from hero, character and player. The fixture
 * keeps a copy of the undressed hero's totals, so many expectations are differences from it.
 * Totals follow a change only at the next update(), so that order matters.
 */
#include "rules/stats/hero_stats.h"

#include "rules/bonuses/sockets.h"
#include "rules/rules_fixture.h"
#include "rules/stats/potential.h"
#include "rules/stats/stat_math.h"

namespace velor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HeroStats : public RulesFixture {
protected:
    // The update comes first so that bare holds computed totals and not the fields the sample
    // starts with. It describes the starting class and level, so it is no baseline for a test that
    // changes those.
    HeroStats() {
        update();
        bare = hero;
    }

    void update(bool full = true) { updateHeroUpc(player, random, full); }

    /// Wears one more item that gives nothing but these lines.
    void wearLines(const Lines& lines) { wear({.id = 221, .kind = ItemKind::Charm}, withLines(lines)); }

    // The pieces are copies of one item id, so they count towards a set by setId and not by being
    // different items. Calls add up: one piece now and one later make two.
    void wearSet(int setId, int pieces) {
        while (pieces-- > 0) wear({.id = 700 + setId, .kind = ItemKind::Charm, .setId = setId});
    }

    // Packs id and level into one number: skill 495 at level 2 becomes 49502, written 495'02 in
    // the tests. This reads correctly for levels below 100, and the order is that of
    // learnedSkills.
    std::vector<int> learned() const {
        std::vector<int> idsAndLevels;
        for (const SkillPtr& skill : player.learnedSkills) idsAndLevels.push_back(skill->skillId * 100 + skill->level);
        return idsAndLevels;
    }

    HeroTotals bare;
};

TEST_F(HeroStats, EachClassGrowsInItsOwnWay) {
    // Level 101 with 100, 61, 40 and 80 points spent.
    // weapon damage (2), skill percent (2), level stat, HP, MP, hit, evasion, defence, attack speed
    const std::array<int, 11> kExpected[]{
        {20, 41, 112, 127, 149, 785, 482, 802, 326, 15, 17},   {31, 62, 100, 100, 201, 1640, 115, 808, 327, 27, 15},
        {41, 82, 100, 100, 149, 825, 226, 814, 321, 8, 12},    {38, 73, 110, 124, 177, 1213, 257, 816, 329, 17, 15},
        {39, 64, 110, 119, 124, 3453, 286, 807, 1028, 11, 18}, {15, 30, 111, 125, 203, 865, 346, 767, 320, 27, 14},
        {39, 64, 100, 100, 226, 1890, 241, 908, 308, 11, 19},
    };
    hero.level = 101;
    hero.spentPoints = {100, 61, 40, 80};
    for (const HeroClass heroClass : kHeroClasses) {
        hero.heroClass = heroClass;
        update();
        const std::array actual{hero.damageMinB,    hero.damageMaxB, hero.attr4DamageMin, hero.attr4DamageMax,
                                hero.levelStat,     hero.hpMax,      hero.mpMax,          hero.hitRating,
                                hero.evasionRating, hero.defence,    hero.stat49};
        // The row is picked by the class's raw value less one, so the rows must follow those
        // values and not the order of kHeroClasses.
        EXPECT_EQ(actual, kExpected[raw(heroClass) - 1]) << "class " << raw(heroClass);
        EXPECT_EQ(player.heroUpcCk, getUpcCk(hero));
    }
}

TEST_F(HeroStats, PointsBeyondTheBudgetAreAllLost) {
    // The figures sit where the gain per reset changes: 75 resets give 75 * 150 = 11250 and the
    // 76th adds 100. From there 25 * 100 + 75 leads to 13825 at 101, 25 * 75 + 50 more to 15675 at
    // 126, and the last step adds 25 at 151.
    for (const auto& [resets, points] : {std::pair{75, 11250}, {76, 11350}, {101, 13825}, {126, 15675}, {151, 16900}}) {
        EXPECT_EQ(rebirthPoints(resets), points);
    }
    // The budget here is 200: 150 + 50 just fits and is kept, while the negative entry becomes 0.
    // One more point makes 201, and then all four entries are cleared, not just the excess.
    hero.resets = 1;
    hero.spentPoints = {150, 50, -7, 0};
    update();
    EXPECT_THAT(hero.spentPoints, ElementsAre(150, 50, 0, 0));

    hero.spentPoints[3] = 1;
    update();
    EXPECT_THAT(hero.spentPoints, ElementsAre(0, 0, 0, 0));
}

TEST_F(HeroStats, LosingOverspentPointsNeitherBreaksNorMendsTheSeal) {
    for (const bool isSound : {true, false}) {
        hero.spentPoints[0] = 9000;
        if (isSound) reseal(character);
        update();
        EXPECT_EQ(hero.spentPoints[0], 0);
        EXPECT_EQ(isSealed(character), isSound);
        // Keeps the second pass honest. The first pass leaves a seal that fits 0 spent points, so
        // without another changed field the character would match that old seal again once its
        // points are cleared.
        ++hero.exp;
    }
}

TEST_F(HeroStats, EquipmentAddsItsRollsThenItsLinesThenPercentages) {
    // A per-level line gives the hero's level divided by its value, so at level 10 the value 3
    // adds 10 / 3 = 3 damage. The line with value 0 must add nothing instead of dividing by zero.
    ItemObject staff = withLines({{prop::kDamagePerLevel, 3}, {prop::kDamagePerLevel, 0}, {prop::kPhysicalDamage, 28}});
    staff.upgradeLevel = 3;
    staff.roll1 = 40;
    staff.roll2 = 7;
    wear({.id = 112, .kind = ItemKind::Weapon, .requiredLevel = 45}, staff);
    wear({.id = 151, .kind = ItemKind::Shield, .requiredLevel = 100},
         {.cell = slot::kOffHand, .upgradeLevel = 2, .roll1 = 50, .roll2 = 9});
    wear({.id = 163, .kind = ItemKind::Wings, .requiredLevel = 150}, {.upgradeLevel = 4, .roll1 = 21, .roll2 = 13});
    wear({.id = 3, .kind = ItemKind::Boots, .requiredLevel = 60}, {.upgradeLevel = 5, .roll1 = 10});
    wear({.id = 1101, .kind = ItemKind::Amulet}, {.roll1 = 0});
    wear({.id = 1001, .kind = ItemKind::Ring}, {.roll1 = 8});
    wearLines({{prop::kMaxHp, 90}, {prop::kMaxHpPct, 7}});
    update();

    EXPECT_EQ(hero.damageMinA, 40 + 3 * 5 + 3);
    // The sum is 123, and 123 * 1.21 = 148.83 is cut to 148, not rounded up.
    EXPECT_EQ(hero.damageMaxB, 148);  // (58 + 28 + 37) and 21 % for the wings
    EXPECT_EQ(hero.attr4DamageMin, 100 + 4 + 21);
    EXPECT_EQ(hero.damageReductionPct, 10);
    EXPECT_EQ(hero.stat49, bare.stat49 + 10);
    EXPECT_EQ(hero.defence, bare.defence + 66 + 45 + 25);
    EXPECT_EQ(hero.evasionRating, bare.evasionRating + 21);
    EXPECT_EQ(hero.stat162, 10 + 11 + 15);
    EXPECT_THAT(hero.resist, ElementsAre(1, 1, 1, 9, 1));
    EXPECT_EQ(hero.hpMax, 535);  // (410 + 90) and 7 %
    // Both hands share one number: the off-hand item's id times 10,000 plus the weapon's id, here
    // 151 * 10,000 + 112.
    EXPECT_EQ(character.wornWeaponCode, 1'510'112);
    EXPECT_EQ(character.wornWingId, 163);

    // Only the list is emptied; the totals still hold the dressed values until the update rebuilds
    // them from nothing.
    player.wornItems.clear();
    update();
    EXPECT_EQ(hero, bare) << "nothing is left over from the last update";
    EXPECT_EQ(character.wornWeaponCode + character.wornWingId, 0);
}

TEST_F(HeroStats, EditedAndMisplacedItemsGiveNothing) {
    // wear() seals the item before returning it, so a roll changed through the reference no longer
    // matches the seal.
    wear({.id = 1, .kind = ItemKind::Armour}, {.roll1 = 5}).roll1 = 500;
    wear({.id = 1, .kind = ItemKind::Armour}, {.roll1 = 5}).itemLocation = Location::Bag;
    // This item is worn, but no definition with id 999 exists to say what it is.
    addSampleItem(player, 999, Location::WornByHero);
    update();
    EXPECT_EQ(hero, bare);
}

TEST_F(HeroStats, SetsGiveTheirTiersAndOnlyFourSetsCount) {
    // A single piece of a set gives nothing, even when two different sets are begun.
    wearSet(item_set::kTorvin, 1);
    wearSet(item_set::kFaelinWarden, 1);
    update();
    EXPECT_EQ(hero, bare);

    wearSet(item_set::kTorvin, 1);        // complete at two
    wearSet(item_set::kBrand, 3);         // complete at three
    wearSet(item_set::kFaelinWarden, 3);  // one short of complete
    wearSet(item_set::kKorrWyrm, 2);
    // Sethra is the fifth set to appear in the worn list, after Torvin, Faelin Warden, Brand and
    // Korr Wyrm. Its four pieces therefore leave stat176 at the bare value.
    wearSet(item_set::kSethra, 4);
    update();
    EXPECT_EQ(hero.attr4DamageMin, 150);
    EXPECT_EQ(hero.damageMinB, 122);  // (18 + 20 + 30) and 80 %
    EXPECT_EQ(hero.armourPierce, 5);
    EXPECT_EQ(hero.critChance, 10);
    // The division is between integers, so 50 / 3 counts as 16 and the total is 61.
    EXPECT_EQ(hero.defence, 50 / 3 + 20 + 25);
    EXPECT_EQ(hero.stat176, bare.stat176);
}

TEST_F(HeroStats, SocketsCombineOnlyInItemsOfLevel300) {
    const ItemObject jewelled = withLines({{49, 0}, {153, 0}, {177, 0}, {158, 0}, {74, 0}}, 11);
    wear({.id = 120, .kind = ItemKind::Weapon, .requiredLevel = 280}, jewelled);
    update();
    EXPECT_EQ(hero, bare);

    // The same sockets that gave nothing at level 280 now work in a weapon and in gloves. The
    // level 280 sword stays on and still adds nothing.
    wear({.id = 121, .kind = ItemKind::Weapon, .requiredLevel = 300}, jewelled);
    wear({.id = 5, .kind = ItemKind::Gloves, .requiredLevel = 300}, jewelled);
    update();
    EXPECT_EQ(hero.damageMinA, 200);
    EXPECT_EQ(hero.hpMax, bare.hpMax + 200);
    EXPECT_EQ(hero.procChanceA, 0);
    EXPECT_EQ(hero.defence, bare.defence);
}

TEST(SocketFamilies, EachCodeNamesItsFamilyAndAnyOtherNone) {
    int codes = 0;
    for (int family = 1; family <= kSocketFamilies; ++family) {
        for (const int code : socketFamilyCodes(family)) {
            EXPECT_EQ(getNgocsocket(code), family) << code;
            ++codes;
        }
    }
    // Takes one off for each code that has a family, so zero at the end means that the lists and
    // the lookup agree on the number of codes. This needs every listed code to lie below 1000.
    for (int code = -1; code < 1000; ++code) codes -= getNgocsocket(code) != 0;
    EXPECT_EQ(codes, 0) << "codes of no family have one";
    // A code far outside the scanned range must have no family either, so a lookup indexed by code
    // would need a bounds check.
    EXPECT_EQ(getNgocsocket(1 << 30), 0);
}

TEST_F(HeroStats, SoulsCountUpToTheFirstEmptySlotAndFormWorldsByKind) {
    struct Case {
        ItemKind kind;
        int soulCode, hp, mp;
    };
    using enum ItemKind;
    // A soul code holds two digits per slot, read from the right, and 69 is an empty slot. So 6901
    // is soul 1 and then the end, while 169 ends at once. Souls 1 and 2 alone (690'201) form a
    // world on a helmet worth 200 HP and 100 MP more than the same two followed by soul 7
    // (70'201). Order and kind matter too: 120'807 forms one on boots and gloves but not on a
    // helmet, and 70'812 forms none on boots.
    const Case kCases[]{
        {Helmet, 6901, 100, 0},      {Helmet, 169, 0, 0},        {Helmet, 70'201, 100, 100},
        {Helmet, 690'201, 300, 200}, {Boots, 120'807, 200, 300}, {Gloves, 120'807, 200, 300},
        {Helmet, 120'807, 0, 100},   {Boots, 70'812, 0, 100},    {Helmet, 99, 0, 0},
    };
    for (const Case& c : kCases) {
        player.wornItems.clear();
        wear({.id = 5, .kind = c.kind}, {.soulCode = c.soulCode});
        update();
        EXPECT_EQ(hero.hpMax - bare.hpMax, c.hp) << c.soulCode;
        EXPECT_EQ(hero.mpMax - bare.mpMax, c.mp) << c.soulCode;
    }
}

TEST_F(HeroStats, PassivesWorkAtTheirLevelPlusBonusesThatDoNotPileUp) {
    defineSkill({.id = 31, .classCode = 2, .effects = {{{prop::kMaxHp, 20, 10}}}});
    defineSkill({.id = 430, .classCode = class_code::kMaster, .effects = {{{prop::kDefence, 0, 5}}}});
    defineSkill({.id = 32, .classCode = 2, .effects = {{{prop::kMaxMp, 50, 0}}}});
    const SkillPtr vigour = addSampleSkill(player, 31, 3);
    addSampleSkill(player, 430, 2);
    // The level is changed after the skill was sealed, so its 50 MP must not appear.
    addSampleSkill(player, 32, 1)->level = 9;
    // Code 1000 + id raises one skill: skill 31 gains 2 + 1, and 1 more from the line for all
    // skills. That makes level 3 + 4 = 7 and 20 + 7 * 10 = 90 HP. The line for skill 999, which
    // the hero lacks, changes nothing.
    wearLines({{1031, 2}, {1031, 1}, {prop::kAllSkills, 1}, {1999, 4}});

    // Repeated updates of both sorts must set the bonus level afresh; adding to the last one would
    // give 8 on the second pass.
    for (const bool full : {true, false, true}) {
        update(full);
        EXPECT_EQ(vigour->bonusLevel, 4);
        EXPECT_EQ(hero.hpMax, bare.hpMax + 90);
        EXPECT_EQ(hero.defence, bare.defence + 10) << "master skills are not among all skills";
        EXPECT_EQ(hero.mpMax, bare.mpMax) << "an edited skill";
    }
}

TEST_F(HeroStats, AnAuraWorksOnlyFromTheFirstSkillButton) {
    defineSkill({.id = 370, .classCode = 1, .skillType = SkillType::Aura, .effects = {{{prop::kDefence, 20, 5}}}});
    defineSkill({.id = 17, .classCode = 1, .skillType = SkillType::Buff, .effects = {{{prop::kDefence, 900, 0}}}});
    const SkillPtr aura = addSampleSkill(player, 370, 2);
    addSampleSkill(player, 17, 1);
    // Clears the controls on each call, so exactly one button holds a skill. At level 2 the aura
    // then gives 20 + 2 * 5 = 30 defence.
    const auto defenceWith = [&](std::size_t button, int hotkey) {
        character.controls = {};
        character.controls[button] = hotkey;
        update(false);
        return hero.defence - bare.defence;
    };
    EXPECT_EQ(defenceWith(1, 370), 30);
    EXPECT_EQ(defenceWith(2, 370), 0) << "another button";
    EXPECT_EQ(defenceWith(1, 17), 0) << "a buff works from its support icon alone";
    aura->level = 0;
    EXPECT_EQ(defenceWith(1, 370), 0) << "no point in it yet";
    aura->level = 3;
    EXPECT_EQ(defenceWith(1, 370), 0) << "an edited skill";
}

TEST_F(HeroStats, MasteriesNeedTheirEquipment) {
    // Each mastery's bonus equals its own id, so a total of 0 shows that not one of them works
    // without equipment.
    for (const int id : {427, 440, 441, 445, 446}) {
        defineSkill({.id = id, .classCode = class_code::kMaster, .effects = {{{prop::kGoldBonus, id, 0}}}});
        addSampleSkill(player, id, 1);
    }
    update();
    EXPECT_EQ(hero.stat14, 0);

    wear({.id = item::kSetSword, .kind = ItemKind::Weapon, .marker = 1});
    wear({.id = 151, .kind = ItemKind::Shield});
    update();
    EXPECT_EQ(hero.stat14, 441 + 445);
}

TEST_F(HeroStats, GrantedSkillsComeAndGoWithFullUpdatesOnly) {
    defineSkill({.id = skill::kMeridian, .classCode = -1, .effects = {{{prop::kLuck, 0, 3}}}});
    defineSkill({.id = 521, .classCode = -1, .skillType = SkillType::Homing, .cooldown = 5});
    defineSkill({.id = 525, .classCode = -1, .skillType = SkillType::TimedAttack, .cooldown = 5});
    // The meridian skill's level is the number of entries that have reached 1000. Here 1000 and
    // 1200 count and 299 does not, giving level 2 and 2 * 3 = 6 luck.
    hero.meridians = {1000, 0, 0, 0, 0, 0, 0, 299, 0, 0, 1200, 0};
    // The lines start at 12: the first holds the mount's own values and the second grants skill
    // 525, which is learned at level 10 although the line says 12.
    wear({.id = item::kMount, .kind = ItemKind::Companion}, withLines({{73, 4}, {525, 12}}, 12));
    // The code of the manual's first line is its level, so skill 521 is learned at level 3 and not
    // at the 8 beside it.
    wear({.id = item::kManual, .kind = ItemKind::Manual}, withLines({{3, 0}, {521, 8}}));

    update(false);
    EXPECT_THAT(learned(), IsEmpty());
    // A second full update must not grant the skills twice, and a partial one must keep those
    // already granted.
    for (const bool full : {true, true, false}) {
        update(full);
        EXPECT_THAT(learned(), ElementsAre(495'02, 525'10, 521'03));
        EXPECT_THAT(player.passiveSkills50, ElementsAre(player.learnedSkills[1]));
        EXPECT_THAT(player.cooldownSkills, ElementsAre(player.learnedSkills[2]));
    }
    EXPECT_EQ(hero.stat52, 6);
    EXPECT_EQ(hero.bonusPoints[0], 28 + 50);
    EXPECT_EQ(hero.hpMax, bare.hpMax + 100);
    EXPECT_EQ(hero.defence, bare.defence + 200);
    EXPECT_EQ(std::tie(player.mountLineValue, character.mountKind, player.growingItemIndex), std::tuple(73, 4, 1));

    // The item skills go with their items; the meridian skill stays because it comes from the
    // hero.
    player.wornItems.clear();
    update();
    EXPECT_THAT(learned(), ElementsAre(495'02));
}

TEST_F(HeroStats, ThePetsIndexIsForgottenWhenItIsTakenOff) {
    // Takes index 0, so that the pet lands at index 1 and its stored index can't be mistaken for a
    // default of 0. No pet is -1.
    wearLines({});
    wear({.id = item::kPet, .kind = ItemKind::Pet}, withLines({{prop::kLuck, 5}}));
    update();
    EXPECT_EQ(player.petValue, 1);
    EXPECT_EQ(hero, bare) << "the pet's level is no property code";

    player.wornItems.pop_back();
    update();
    EXPECT_EQ(player.petValue, -1);
}

TEST_F(HeroStats, TalismansAndManualsUnlockTheirLines) {
    // The values 1, 2, 4, 10 and 100 add up differently for every choice of lines, so the total
    // shows which lines are open. With 299 in the talisman's first line, the line worth 4 stays
    // shut throughout.
    wear({.id = item::kSkillTalisman, .kind = ItemKind::SkillTalisman},
         withLines({{prop::kPower, 299}, {14, 1}, {}, {14, 2}, {14, 4}}));
    wear({.id = item::kManual, .kind = ItemKind::Manual}, withLines({{1, 0}, {}, {14, 10}, {14, 100}}));
    // Four level 300 items open neither manual line. Level 300 wings then open the one worth 100,
    // and a fifth pair of gloves the one worth 10.
    for (int worn = 0; worn < 4; ++worn) wear({.id = 5, .kind = ItemKind::Gloves, .requiredLevel = 300});
    update();
    EXPECT_EQ(hero.stat14, 3);

    wear({.id = item::kWings3A, .kind = ItemKind::Wings, .requiredLevel = 300});
    update();
    EXPECT_EQ(hero.stat14, 103);

    wear({.id = 5, .kind = ItemKind::Gloves, .requiredLevel = 300});
    update();
    EXPECT_EQ(hero.stat14, 113);
}

TEST_F(HeroStats, SupportsLastAsLongAsTheyAreListed) {
    defineSkill({.id = 39, .skillType = SkillType::Buff, .effects = {{{prop::kCritChance, 1, 2}}}});
    // The second number is the level for a skill, so the buff gives 1 + 4 * 2 = 9. The boosters
    // have their own rules: 250 counts as 200 for experience. Id 77 has no definition and is
    // passed over.
    player.skillHotros = {{39, 4}, {item::kExpBooster, 250}, {item::kLuckBooster, 10}, {item::kPetBooster, 1}, {77, 1}};
    player.setStamp = 99'999'998;
    update(false);
    EXPECT_EQ(std::tie(hero.critChance, hero.stat248, hero.stat52, player.setStamp), std::tuple(9, 200, 10, 1));
    EXPECT_TRUE(isPetBoosterActive(player));

    player.skillHotros.clear();
    update(false);
    EXPECT_FALSE(isPetBoosterActive(player));
}

TEST_F(HeroStats, ResistsAndStatusGuardsDiminish) {
    // Resistance counts in full up to 74, then ever more slowly: 79 gives 76, and it takes 8 more
    // points, up to 87, to reach 77.
    for (const auto& [total, resist] :
         {std::pair{74, 74}, {78, 75}, {79, 76}, {86, 76}, {87, 77}, {141, 80}, {999, 85}}) {
        EXPECT_EQ(updateKhang(total), resist) << total;
    }
    wearLines({{prop::kAllResists, 90}, {prop::kMaxResist, 10}, {prop::kToughness, 50}, {prop::kChillChance, 40}});
    update();
    EXPECT_EQ(hero.resistOther, 86);
    EXPECT_THAT((std::array{hero.stat166, hero.stat167, hero.stat168, hero.stat169, hero.stat170}),
                ElementsAre(10, 17, 10, 5, 17));
    EXPECT_THAT((std::array{hero.stat171, hero.stat172, hero.stat173, hero.stat174, hero.stat175}),
                ElementsAre(15, 80, 15, 50, 80));
}

TEST_F(HeroStats, RatesFlattenAndStopAtTheirLimits) {
    struct Case {
        int added;
        float moveRate, interval;
        int powerStrike, hpRegen;
    };
    // The interval falls by 0.0018 a point up to 65 points: 0.5982 - 65 * 0.0018 = 0.4812. At 120
    // the same slope would give 0.3822, but the flatter curve gives 0.3969, and 1000 points end at
    // 0.145.
    const Case kCases[]{
        {0, 0.2f, 0.5982f, 5, 0},       {5, 0.235f, 0.5892f, 10, 10},  {24, 0.312f, 0.555f, 27, 12},
        {40, 0.3315f, 0.5262f, 35, 12}, {65, 0.347f, 0.4812f, 42, 12}, {120, 0.3745f, 0.3969f, 48, 12},
        {1000, 0.45f, 0.145f, 50, 12},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.added);
        player.wornItems.clear();
        // The same amount goes into all five lines, so one row tests every rate. The worn list is
        // cleared first, or the amounts would add up from row to row.
        wearLines({{162, c.added}, {49, c.added}, {176, c.added}, {154, c.added}, {155, c.added}});
        update();
        EXPECT_NEAR(player.moveRate, c.moveRate, 1e-5);
        EXPECT_NEAR(player.intervalFactor, c.interval, 1e-5);
        EXPECT_EQ(player.procChance, c.powerStrike);
        EXPECT_EQ(player.hpRegenTick, c.hpRegen);
    }
}

}  // namespace
}  // namespace velor
