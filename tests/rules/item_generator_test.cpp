/*
 * Creates items through newItem with scripted random numbers, so that each roll is known
 * beforehand. The numbers in random.draws are used up in order, and random.fallback answers after
 * that, so a test depends on how many draws the generator makes and in which order. Further tests
 * cover replacing a colliding item id and deciding whether a hero may wear an item. Items are
 * asked for outside the bag unless the bag itself is tested.
 */
#include "rules/items/item_generator.h"

#include "rules/items/item_roll.h"
#include "rules/items/requirements.h"
#include "rules/rules_fixture.h"

namespace velor {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr ItemRequest kBest{.noBag = true, .grade = ItemRequest::kBestGrade};
// A chance is won by a draw below it, so 0.99 loses the rolls it is used for and 0 wins them.
constexpr float kMiss = 0.99f;

class Generator : public RulesFixture {
protected:
    // Returns a copy, so later changes to it don't reach the generated item. ASSERT_NE can't be
    // used in a function that returns a value, so a refused item is reported and an empty one
    // returned instead of dereferencing null.
    ItemObject make(int itemId, ItemRequest request = {.noBag = true}) {
        const ItemPtr item = newItem(player, random, itemId, request);
        EXPECT_NE(item, nullptr);
        return item ? *item : ItemObject{};
    }
};

TEST_F(Generator, RollsAnOrdinaryArmourAndBagsItSealed) {
    define({.id = 2, .kind = ItemKind::Armour, .width = 2, .height = 3, .requiredLevel = 50});
    // With the first cell taken, the 2 by 3 item must start at cell 1, and cell 18 belongs to the
    // block it covers.
    player.bagCells[0] = true;
    // One draw more or less in the generator shifts the meaning of all those after it, so this
    // list must change together with it.
    random.draws = {0.5f,                                // unique id
                    0.7f,                                // +2
                    0.5f,  kMiss,                        // half of 30, not raised to the top
                    0.22f,                               // two soul holes
                    0.05f, kMiss, kMiss,                 // line 1
                    0.5f,  0.5f,                         // line 4, three steps
                    0.29f, 0.31f,                        // line 5, but not 6
                    kMiss, kMiss, kMiss, kMiss, 0.25f};  // price

    const ItemPtr item = newItem(player, random, 2, {.count = 1});

    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->idrd, 3 + 999'999);
    EXPECT_EQ(item->upgradeLevel, 2);
    EXPECT_EQ(item->roll1, 15);
    EXPECT_EQ(item->soulCode, 6969);
    EXPECT_EQ(linesOf(*item, 1, 6), (Lines{{42, 5}, {}, {}, {165, 12}, {3158, 4}, {}}));
    // The last term is 5000 for each of the three lines won: 1, 4 and 5.
    EXPECT_EQ(item->price, 200'010 + 50'000 + 3 * 5000);
    EXPECT_THAT(player.bagItems, ElementsAre(item));
    EXPECT_EQ(item->cell, 1);
    EXPECT_TRUE(player.bagCells[18]);
    EXPECT_TRUE(isSealed(*item, character));
}

TEST_F(Generator, BestWeaponHasEveryLineAndAHighSkillOfTheHerosClass) {
    define({.id = 120, .kind = ItemKind::Weapon, .requiredLevel = 300, .classDigits = 245});
    defineSkill({.id = 19, .classCode = 1, .requiredLevel = 90});
    defineSkill({.id = 31, .classCode = 2, .requiredLevel = 60});
    defineSkill({.id = 44, .classCode = 2457, .requiredLevel = 90});

    const ItemObject sword = make(120, kBest);

    EXPECT_EQ(sword.upgradeLevel, 5);
    EXPECT_EQ(sword.soulCode, 69);
    EXPECT_EQ(
        linesOf(sword, 1, 10),
        (Lines{
            {1044, 5}, {334, 25}, {362, 5}, {147, 28}, {148, 10}, {31, 20}, {3147, 2}, {49, 7}, {156, 8}, {157, 8}}));
    // The five sockets come open, with no stone in them, and the price counts only the ten lines
    // before them.
    EXPECT_THAT(linesOf(sword, 11, 15), Each(OptionLine{74, 0}));
    EXPECT_EQ(sword.price, 300 * 5 * 150 + 1000 + 10 * 5000);
}

TEST_F(Generator, TopRollsFollowKindLevelAndGrade) {
    struct Case {
        ItemKind kind;
        int level, setId, roll1, roll2;
        bool sockets;
    };
    using enum ItemKind;
    // Level 300 alone does not bring sockets: the weapon and the amulet have them, the shield and
    // the wings do not.
    const Case kCases[]{
        {Weapon, 99, 0, 104, 21, false},  {Weapon, 280, 0, 205, 35, false}, {Weapon, 300, 9, 305, 45, true},
        {Amulet, 300, 0, 6, 0, true},     {Ring, 100, 3, 16, 0, false},     {Shield, 30, 0, 35, 15, false},
        {Shield, 300, 0, 205, 55, false}, {Boots, 120, 0, 55, 0, false},    {Helmet, 120, 6, 155, 0, false},
        {Wings, 40, 0, 25, 15, false},    {Wings, 300, 0, 80, 40, false},   {SkillTalisman, 1, 0, 0, 0, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "kind " << raw(c.kind) << ", level " << c.level);
        define({.id = 5, .kind = c.kind, .setId = c.setId, .requiredLevel = c.level});
        const ItemObject item = make(5, kBest);
        EXPECT_EQ(item.roll1, c.roll1);
        EXPECT_EQ(item.roll2, c.roll2);
        EXPECT_EQ(item.lineCode(11) == prop::kOpenSocket, c.sockets);
    }
}

TEST_F(Generator, RefusesAnEditedDefinitionAFullBagAndTakenIds) {
    define({.id = 601, .kind = ItemKind::Consumable});
    // The level is changed after define() computed the check value, so the definition no longer
    // matches it. Id 603 was never defined at all.
    define({.id = 602, .kind = ItemKind::Consumable}).requiredLevel = 7;
    EXPECT_EQ(newItem(player, random, 602), nullptr);
    EXPECT_EQ(newItem(player, random, 603), nullptr);

    ASSERT_NE(newItem(player, random, 601), nullptr);
    EXPECT_EQ(newItem(player, random, 601), nullptr) << "every draw gives the same id";
    // Four draws repeat the id already taken and the fifth finds a free one, so the generator must
    // try at least five times.
    random.draws = {0, 0, 0, 0, 0.5f};
    EXPECT_NE(newItem(player, random, 601), nullptr) << "the fifth draw is free";

    // The new fallback leads to a free id, so the refusal that follows can only come from the full
    // bag. An item made with noBag needs no cell and is not listed, which leaves two in the bag.
    random.fallback = 0.25f;
    player.bagCells.fill(true);
    EXPECT_EQ(newItem(player, random, 601), nullptr);
    EXPECT_NE(newItem(player, random, 601, {.noBag = true}), nullptr);
    EXPECT_EQ(player.bagItems.size(), 2u);
}

TEST_F(Generator, TheRareLineIsRationedByAttendances) {
    define({.id = 1101, .kind = ItemKind::Amulet, .requiredLevel = 1});
    // Each success uses up part of the ration, so the order of the calls matters. One attendance
    // allows the first rare item, eight still allow no second, and the ninth does.
    const auto getsRareLine = [&] { return make(1101).lineCode(6) != 0; };  // A draw of 0 wins every line.

    EXPECT_FALSE(getsRareLine());
    character.adsWatched = 1;
    EXPECT_TRUE(getsRareLine());
    character.adsWatched = 8;
    EXPECT_FALSE(getsRareLine());
    character.adsWatched = 9;
    EXPECT_TRUE(getsRareLine());

    random.draws = {0, 0, 0, 0, kMiss};
    EXPECT_TRUE(getsRareLine()) << "without line 1 the item is not rare";
    // With this flag set the ration no longer applies, and an item with both lines is made.
    character.isfake2 = true;
    EXPECT_TRUE(getsRareLine());
}

TEST_F(Generator, LuckRaisesTheFirstSixLinesOfGearUpToTheirCaps) {
    define({.id = 1, .kind = ItemKind::Helmet, .requiredLevel = 1});
    define({.id = 161, .kind = ItemKind::Wings, .requiredLevel = 1});
    hero.stat52 = 100;
    random.fallback = 0.75f;

    EXPECT_EQ(linesOf(make(1, kBest), 1, 7),
              (Lines{{182, 175}, {334, 43}, {362, 8}, {165, 40}, {3158, 7}, {3159, 7}, {349, 4}}));
    EXPECT_EQ(make(161, kBest).line(1), (OptionLine{150, 5}));
    // Called directly, the luck roll returns these values unchanged even at luck 100.
    EXPECT_EQ(checkMayman(Dice(random), 100, {prop::kAllSkills, 2}), 2);
    random.fallback = 0.5f;
    EXPECT_EQ(checkMayman(Dice(random), 100, {prop::kToughness, 28}), 28);
}

TEST_F(Generator, ACollidingIdIsDrawnAgainButAnItemDoesNotCollideWithItself) {
    const ItemPtr item = addSampleItem(player, 10);
    const int before = item->idrd;
    // The item is itself in the list it is checked against, so it must be skipped there, or its id
    // would be replaced on every call.
    updateIdrd(player, random, 5, *item, player.bagItems);
    EXPECT_EQ(item->idrd, before);

    // Now another item really has the same id, and a third one holds id 1. The zeros drawn first
    // do not settle the new id; 0.5 does. As the id has changed, the item must be sealed again.
    addSampleItem(player, 10)->idrd = before;
    addSampleItem(player, 10)->idrd = 1;
    random.draws = {0, 0, 0.5f, 0};
    updateIdrd(player, random, 5, *item, player.bagItems);
    EXPECT_EQ(item->idrd, 499'996);
    EXPECT_TRUE(isSealed(*item, character));
}

using Requirements = RulesFixture;

TEST_F(Requirements, TheClassTestHoldsEvenForAnItemWithoutRequirements) {
    // Each digit of 146 names a class, so classes 1, 4 and 6 are admitted. The level 10 hero
    // passes the level of 300 only because noRequirements is set.
    const ItemObjectOpen staff{.kind = ItemKind::Weapon, .requiredLevel = 300, .classDigits = 146};
    std::vector<int> admitted;
    for (const HeroClass heroClass : kHeroClasses) {
        hero.heroClass = heroClass;
        if (checkValid(hero, staff, {.noRequirements = true})) admitted.push_back(raw(heroClass));
    }
    EXPECT_THAT(admitted, ElementsAre(1, 4, 6));
}

TEST_F(Requirements, LevelAttributesAndTierMustAllBeReached) {
    hero.level = 300;
    hero.masterTier = 1;
    // Spent and bonus points count together: 10 + 28 = 38 and 5 + 20 = 25. Requirements of exactly
    // that pass, and one point more fails.
    hero.spentPoints = {10, 5};
    hero.bonusPoints = {28, 20};
    const auto mayWear = [&](const ItemObjectOpen& definition) { return checkValid(hero, definition, {}); };

    EXPECT_TRUE(mayWear({.kind = ItemKind::Boots, .requiredLevel = 280, .reqAttr1 = 38, .reqAttr2 = 25}));
    EXPECT_FALSE(mayWear({.kind = ItemKind::Boots, .reqAttr1 = 39}));
    EXPECT_FALSE(mayWear({.kind = ItemKind::Boots, .reqAttr2 = 26}));
    EXPECT_FALSE(mayWear({.kind = ItemKind::Boots, .requiredLevel = 301}));
    // The level is reached, yet an item of level 300 also asks for master tier 2.
    EXPECT_FALSE(mayWear({.kind = ItemKind::Boots, .requiredLevel = 300}));
    hero.masterTier = 2;
    EXPECT_TRUE(mayWear({.kind = ItemKind::Boots, .requiredLevel = 300}));
    // A set item can be refused even at tier 2 and without a level, while a charm is admitted
    // whatever level it names.
    EXPECT_FALSE(mayWear({.kind = ItemKind::Boots, .setId = 9}));
    EXPECT_TRUE(mayWear({.kind = ItemKind::Charm, .requiredLevel = 999, .classDigits = 1}));
}

}  // namespace
}  // namespace velor
