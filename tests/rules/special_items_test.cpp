/*
 * Checks what the item generators put on special items, in two ways. Exact results come from
 * `make`, which queues chosen draws in `random` and returns a copy of the item, so that a test can
 * compare its lines, stars and rolls. Ranges come from `valuesOf`, which makes many items from the
 * `seeded` source and collects what a reader finds in them. Both define the item before asking
 * `newItem` for it. Skills, set pieces and changes to the character must be in place before that
 * call as well, since the generators choose among them.
 */
#include <set>

#include "rules/items/item_generator.h"
#include "rules/rules_fixture.h"

namespace velor {
namespace {

using testing::ElementsAre;

/// The draw that gives that number of a hundred.
constexpr float percent(int thrown) {
    // The half puts the draw in the middle of its hundredth, so that float rounding cannot tip it
    // into a neighbour: 23 gives 0.235, which is 23.5 of a hundred.
    return (static_cast<float>(thrown) + 0.5f) / 100;
}

// `player`, `character`, `hero` and `random` come from the base fixture and are fresh for each
// test, but within a test definitions, flags and the state of `seeded` carry over from one item to
// the next.
class SpecialItem : public RulesFixture {
protected:
    /// `draws` are those after the one for the unique id.
    ItemObject make(int itemId, ItemKind kind, std::deque<float> draws = {}, ItemRequest request = {}) {
        // Defines the item with nothing but an id and a kind, so other properties keep their
        // defaults.
        define({.id = itemId, .kind = kind});
        random.draws = std::move(draws);
        // The unique id takes the first draw. Without this 0 in front, each scripted draw would be
        // used one step too early.
        random.draws.push_front(0);
        request.noBag = true;
        return *newItem(player, random, itemId, request);
    }

    /// Every value that `read` finds in many items.
    template <class Read>
    std::set<int> valuesOf(int itemId, ItemKind kind, Read read, ItemRequest request = {}) {
        define({.id = itemId, .kind = kind});
        request.noBag = true;
        std::set<int> values;
        // A value that turns up once in a hundred items is missed by 1500 of them about three
        // times in ten million, and the fixed seed makes the outcome the same on each run.
        for (int made = 0; made < 1500; ++made) values.insert(read(*newItem(player, seeded, itemId, request)));
        return values;
    }

    SeededRandom seeded{7};
};

TEST_F(SpecialItem, EveryGeneratorCopesWithEmptyTablesAndExtremeDraws) {
    using enum ItemKind;
    // The kind is given beside the id because `make` defines each item from this pair.
    std::vector<std::pair<int, ItemKind>> items{
        {120, Weapon}, {155, Shield},   {156, Shield},      {173, Companion}, {181, SkillTalisman},
        {552, Box},    {663, Material}, {677, Material},    {851, Recipe},    {182, OptionTalisman},
        {906, Summon}, {907, Summon},   {959, SkillVolume}, {928, SetStone},  {931, SetStone}};
    // These fourteen ids follow their kinds at a distance of 200: 231 is kind 31 and 244 is kind
    // 44.
    for (int id = 231; id <= 244; ++id) items.emplace_back(id, static_cast<ItemKind>(id - 200));

    // The lowest draw, a middle one and the largest float below 1. The last would expose an index
    // that runs past the end of a table.
    for (const float draw : {0.0f, 0.5f, std::nextafter(1.0f, 0.0f)}) {
        // No draws are scripted below, so whatever a generator asks for after the unique id is
        // answered with this value.
        random.fallback = draw;
        for (const auto& [id, kind] : items) {
            for (const int grade : {0, 1, ItemRequest::kBestGrade}) {
                EXPECT_TRUE(isSealed(make(id, kind, {}, {.grade = grade}), character)) << id;
            }
        }
    }
}

TEST_F(SpecialItem, ValuesCoverTheirRangesAndNoMore) {
    // `line` is captured by value, because the parameter is gone by the time the returned reader
    // is called.
    const auto value = [](int line) { return [line](const ItemObject& item) { return item.lineValue(line); }; };
    const auto stars = [](const ItemObject& item) { return item.upgradeLevel; };

    // A set runs in ascending order, so `ElementsAre` asks for exactly these values: a missing end
    // fails as well as a value outside the range.
    EXPECT_THAT(valuesOf(item::kAttackSpeedCharm, ItemKind::Charm, value(1)), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(valuesOf(item::kSocketMould, ItemKind::Material, value(2)), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(valuesOf(item::kAllySummon, ItemKind::Summon, value(1)), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(valuesOf(item::kChestKey, ItemKind::Key, value(1)), ElementsAre(37, 111, 112, 113, 114));
    EXPECT_THAT(valuesOf(item::kSkillVolume, ItemKind::SkillVolume, value(4), {.grade = 10}),
                ElementsAre(337, 338, 339, 340));
    EXPECT_THAT(valuesOf(item::kPropertyStone, ItemKind::SetStone, value(2)), ElementsAre(1, 3, 5, 6));
    EXPECT_THAT(valuesOf(item::kPetSkillToken, ItemKind::PetSkillToken, stars), ElementsAre(1, 2, 3));
    EXPECT_THAT(valuesOf(item::kSkillCharm, ItemKind::SkillCharm, stars), ElementsAre(1, 2));

    // With the flag set, 2 and 4 join the values of the stone, and ten stars join those of the
    // token. The flag is part of what is sealed, so the character is sealed again before more
    // items are made.
    character.isfake2 = true;
    sealAfresh(character);
    EXPECT_THAT(valuesOf(item::kPropertyStone, ItemKind::SetStone, value(2)), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(valuesOf(item::kPetSkillToken, ItemKind::PetSkillToken, stars), ElementsAre(1, 2, 3, 10));
}

TEST_F(SpecialItem, APetGetsOneAttackAndDistinctPassives) {
    defineSkill({.id = 1, .classCode = 1, .requiredLevel = 90, .skillType = SkillType::Area});
    defineSkill({.id = 2, .classCode = 2, .skillType = SkillType::Flying});
    defineSkill({.id = 3, .classCode = -1, .skillType = SkillType::Flying});
    defineSkill({.id = 4, .classCode = 3});
    defineSkill({.id = 5, .classCode = 9999});

    // The high attack drops out; of four attempts the second fails, and the fourth finds no skill left.
    const ItemObject pet = make(item::kPet, ItemKind::Pet, {0.6f, 0, percent(23), 0.5f, 0.9f, 0.4f, 0.5f, 0});

    EXPECT_EQ(linesOf(pet, 1, 8), (Lines{{1, 0}, {}, {}, {2, 0}, {5, 0}, {4, 0}, {}, {}}));
    EXPECT_EQ(pet.upgradeLevel, 1);
}

TEST_F(SpecialItem, OnlyAFavouredCharactersManualReachesTheTopLevel) {
    struct Case {
        int maxLevel, thrown;
        bool halved, favoured;
        int level, stars;
    };
    // The first two rows share the same throw and differ in favour alone: 1 gives level 10 with
    // ten stars to a favoured character, but level 1 with one star to another. The third row shows
    // that ten stars without favour go with level 9.
    const Case kCases[]{
        {10, 1, false, true, 10, 10}, {10, 1, false, false, 1, 1}, {10, 3, false, false, 9, 10},
        {10, 40, false, false, 4, 2}, {10, 19, true, false, 8, 3}, {20, 10, false, false, 14, 3},
        {12, 99, false, false, 1, 1}, {5, 10, false, true, 5, 10},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "top " << c.maxLevel << ", thrown " << c.thrown);
        // Defined again for each row, because the top level belongs to the skill and not to the
        // request.
        defineSkill({.id = 523, .classCode = -1, .maxLevel = c.maxLevel});
        character.isfake2 = c.favoured;
        const ItemObject manual =
            make(item::kManual, ItemKind::Manual, {percent(c.thrown), c.halved ? 0.1f : 0.9f}, {.extra = 523});
        EXPECT_EQ(manual.line(2), (OptionLine{523, c.level}));
        EXPECT_EQ(manual.upgradeLevel, c.stars);
    }
    // The skill still has the top level 5 of the last row and the character is still favoured, yet
    // a request for grade 1 gives level 1.
    EXPECT_EQ(linesOf(make(item::kManual, ItemKind::Manual, {}, {.extra = 523, .grade = 1}), 1, 4),
              (Lines{{1, 0}, {523, 1}, {}, {}}));
}

TEST_F(SpecialItem, ASectTokenGainsStarsWithItsLines) {
    for (int id = 1; id <= 6; ++id) defineSkill({.id = id, .classCode = 1});
    defineSkill({.id = 7, .classCode = 1, .requiredLevel = 90});
    random.fallback = percent(12);

    // 0.99 of six skills is 5.94, the last of them, skill 6, written as 1006. If skill 7 with its
    // level of 90 took part, 0.99 of seven would be 6.93 and give 1007.
    const ItemObject token = make(item::kSectToken, ItemKind::SectToken, {0.99f, percent(1)});

    EXPECT_EQ(linesOf(token, 1, 5), (Lines{{1006, 3}, {1001, 1}, {1002, 1}, {1003, 1}, {}}));
    EXPECT_EQ(token.upgradeLevel, 2);
}

TEST_F(SpecialItem, ABoxCarriesTheRollsOfAnAffordableSetPiece) {
    define({.id = 720, .kind = ItemKind::Ring, .setId = 9, .requiredLevel = 100, .marker = 1001});
    define({.id = 708, .kind = ItemKind::Ring, .setId = 3, .requiredLevel = 100, .marker = 1000});

    const ItemObject box = make(item::kSealedSetBox, ItemKind::Box, {}, {.grade = 10});

    EXPECT_EQ(box.roll1, 16);
    EXPECT_EQ(box.soulCode, 69);
    EXPECT_EQ(linesOf(box, 1, 3), (Lines{{40, 5}, {163, 1}, {}}));
    EXPECT_EQ(linesOf(box, 11, 13), (Lines{{1, 708}, {1, 10}, {69, 0}}));
    EXPECT_TRUE(player.bagItems.empty());
}

TEST_F(SpecialItem, ALineGemOffersTheBestValueOfTheLineThatItNames) {
    define({.id = item::kStarterSword, .kind = ItemKind::Weapon, .classDigits = 2});
    define({.id = item::kPlainArmour, .kind = ItemKind::Armour});
    define({.id = item::kFirstResistRing, .kind = ItemKind::Ring});
    define({.id = item::kPlainAmulet, .kind = ItemKind::Amulet});

    const ItemObject forArms = make(item::kLineGem, ItemKind::Material, {percent(44), 0.25f, 0.1f, 0.55f});
    EXPECT_EQ(linesOf(forArms, 1, 5), (Lines{{147, 28}, {}, {}, {}, {3158, 4}}));
    EXPECT_EQ(linesOf(forArms, 11, 15), (Lines{{4, 1}, {}, {}, {}, {5, 56789}}));

    const ItemObject forJewels = make(item::kLineGem, ItemKind::Material, {percent(45), 0, 0.3f});
    EXPECT_EQ(linesOf(forJewels, 2, 3), (Lines{{148, 10}, {14, 20}}));
    EXPECT_EQ(linesOf(forJewels, 12, 13), (Lines{{2, 2}, {7, 3}}));
}

TEST_F(SpecialItem, ARecipeYieldsItsPrizedProductsOnlyToACharacterInGoodStanding) {
    const auto products = [&](int extra) {
        return valuesOf(item::kRecipe, ItemKind::Recipe, [](const ItemObject& item) { return item.lineValue(1); },
                        {.extra = extra});
    };
    // For `extra` 2 the boots 731 come up in both standings and the weapon 730 in the good one
    // alone. The helmet 732 and the boots 733, of another set and class, are there to be passed
    // over.
    define({.id = 730, .kind = ItemKind::Weapon, .setId = 9, .classDigits = 2});
    define({.id = 731, .kind = ItemKind::Boots, .setId = 9, .classDigits = 2});
    define({.id = 732, .kind = ItemKind::Helmet, .setId = 9, .classDigits = 2});
    define({.id = 733, .kind = ItemKind::Boots, .setId = 6, .classDigits = 1});

    EXPECT_THAT(products(0), ElementsAre(103, 104, 107, 108, 109, 951, 953, 955, 957));
    EXPECT_THAT(products(2), ElementsAre(731));

    character.lockId = 1;
    EXPECT_THAT(products(200), ElementsAre(101, 103, 104));

    // `lockId` is still 1 from the step before, so the weapon appears despite it once the count
    // and the level are raised.
    character.checkCount = 5;
    hero.level = 15;
    EXPECT_THAT(products(100), ElementsAre(105, 106, 107, 108, 109));
    EXPECT_THAT(products(2), ElementsAre(730, 731));
}

TEST_F(SpecialItem, ARecipeAsksForNoMaterialTwice) {
    const auto repeats = [](const ItemObject& recipe) {
        std::multiset<int> materials;
        for (int line = 2; line <= 5; ++line) materials.insert(recipe.lineCode(line));
        return std::ranges::any_of(materials, [&](int id) { return id != 0 && materials.count(id) > 1; });
    };
    // The answers are collected as integers, so a single recipe with a repeat would add a 1 to the
    // set and fail the match.
    EXPECT_THAT(valuesOf(item::kRecipe, ItemKind::Recipe, repeats), ElementsAre(false));
}

// Figure 3 is open in both halves, so the flag alone decides whether it is named. It also changes
// the second line from 120 to 90.
TEST_F(SpecialItem, ABossSummonNamesAHeroFigureOnlyForAFavouredCharacter) {
    player.monterOpens.put({.id = 3});
    EXPECT_EQ(linesOf(make(item::kBossSummon, ItemKind::Summon), 1, 2), (Lines{{1, 11}, {16, 120}}));
    character.isfake2 = true;
    EXPECT_EQ(linesOf(make(item::kBossSummon, ItemKind::Summon), 1, 2), (Lines{{1, 3}, {16, 90}}));
}

TEST_F(SpecialItem, ASetStoneFollowsThePieceThatItIsAskedFor) {
    define({.id = 760, .kind = ItemKind::Helmet, .setId = item_set::kBastorIronclad});
    define({.id = 731, .kind = ItemKind::Boots, .setId = item_set::kKorrWyrm});

    const ItemObject stone =
        make(item::kSetStone, ItemKind::SetStone, {0.45f, percent(50), 0, percent(77)}, {.extra = 760, .grade = 3});

    EXPECT_EQ(linesOf(stone, 1, 6), (Lines{{10, 760}, {339, 3}, {190, 4}, {0, 2}, {0, 731}, {0, 77}}));
}

}  // namespace
}  // namespace velor
