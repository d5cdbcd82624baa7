/*
 * Tests the check values that guard saved records: which fields they cover, when a seal is tied to
 * an owner, and which records pass without one. Most tests follow one pattern: seal, change a
 * field, see the seal fail, and seal again where that should cure it. The helper `unnoticedBy`
 * does this for whole characters by way of the characters file, so that newly saved fields are
 * tested without being listed. The last test compares with fixed numbers, because the others
 * compute both sides with the same functions and would not notice a changed formula.
 */
#include "save/check_values.h"

#include <set>

#include <gtest/gtest.h>

#include "save/characters_file.h"
#include "save/date_window.h"
#include "support/sample_player.h"

namespace velor {
namespace {

using Keys = std::set<std::string>;

struct CheckValues : testing::Test {
    CheckValues() { addSampleDefinitions(player); }

    /// The attributes of the characters file whose change `checkOf` does not notice.
    Keys unnoticedBy(CheckValue (*checkOf)(const CharObject&)) const {
        Keys keys;
        // Going through the file means that the test sees what is really saved, under the names
        // used there.
        const SaveForm file = writeCharactersFile({character});
        for (pugi::xml_attribute attribute : file.root().first_child().attributes()) {
            const std::string value = attribute.value();
            // Makes the smallest change that the reader can see: a number grows by one, and
            // "false" becomes 1.
            attribute = value == "false" ? 1 : attribute.as_llong() + 1;
            if (checkOf(readCharactersFile(file).front().character) == checkOf(character))
                keys.insert(attribute.name());
            // Restores the value, so that each attribute is tried alone. This is why `value` is a
            // copy and not a pointer into the attribute.
            attribute = value.c_str();
        }
        return keys;
    }

    // Must be declared before `character`, whose initialiser starts a character in it.
    PlayerClass player;
    CharObject& character = startSampleCharacter(player);
};

TEST_F(CheckValues, CoverEverySavedFieldButThoseThatChangeWithoutAReseal) {
    // Fields that neither check value covers. A newly saved field that escapes both makes the test
    // fail until it is covered or added here.
    const Keys free{"cntd",      "cnch",          "hig",          "iwi",     "iwp",      "isckol2", "islock",
                    "idlock",    "cact",          "isputname",    "clrs",    "map",      "mapsave", "__x",
                    "__y",       "clmh",          "name",         "lmr",     "satthuti", "cll",     "timebuysilver",
                    "timevideo", "timereceive",   "timetayha",    "tnti",    "tnma",     "t306",    "timeinvite",
                    "timeshare", "isinvitefirst", "issharefirst", "cinvite", "cco",      "itp1",    "itp2",
                    "itp3",      "itp4",          "tcp1",         "trd",     "ck",       "ck42"};
    // The two check values fill each other's gaps: a change of `timec` is noticed by the second
    // alone, and one of the nine hotkeys by the first alone.
    Keys first = free;
    first.insert("timec");
    Keys second = free;
    for (int hotkey = 1; hotkey <= 9; ++hotkey) second.insert("control" + std::to_string(hotkey));

    EXPECT_EQ(unnoticedBy(getDataCk2), first);
    EXPECT_EQ(unnoticedBy(getDataCk4), second);
}

TEST_F(CheckValues, BindAnItemToItsOwnerExceptInTheSharedChest) {
    CharObject stranger = character;
    ++stranger.idrd;

    ItemObject item = *addSampleItem(player, sample::kSword);
    // Moving the item to another place and cell leaves its seal intact, so no reseal is needed
    // before the next check.
    item.itemLocation = Location::WornByHero;
    item.cell = 5;
    EXPECT_TRUE(isSealed(item, character));
    EXPECT_FALSE(isSealed(item, stranger));

    item.itemLocation = Location::SharedChest;
    // The shared chest changes what goes into the check value, so a move there does need a reseal.
    // After that the owner no longer counts.
    reseal(item, character);
    EXPECT_TRUE(isSealed(item, stranger));
}

TEST_F(CheckValues, AnUntouchedNodeAndALostDateWindowNeedNoSealing) {
    WorldObject node{.id = 33, .name = "", .zone = 4};
    EXPECT_TRUE(isProgressSealed(node));
    // A single point of progress is enough to make a seal necessary.
    node.campaignScore = 1;
    EXPECT_FALSE(isProgressSealed(node));

    EXPECT_TRUE(isLastDaySealed(player) && isFirstDaySealed(player));
}

TEST_F(CheckValues, TheFirstDayIsSealedTogetherWithTheLast) {
    setLastDay(player, {2027, 2, 1});
    setFirstDay(player, {2026, 12, 31});
    // Both ends belong to the window, and the two lines together test the days on either side of
    // each end.
    EXPECT_TRUE(isInDateWindow(player, {2026, 12, 31}) && isInDateWindow(player, {2027, 2, 1}));
    EXPECT_FALSE(isInDateWindow(player, {2026, 12, 30}) || isInDateWindow(player, {2027, 2, 2}));

    // Moving the last day alone breaks the seal of the first, so `setFirstDay` has to be called
    // after `setLastDay`.
    setLastDay(player, {2099, 2, 1});
    EXPECT_FALSE(isFirstDaySealed(player));
}

TEST_F(CheckValues, AResealBringsEveryGuardSumAlong) {
    character.hero.heroClass = HeroClass::Lord;
    character.boundAccountId = 57;
    reseal(character);
    EXPECT_EQ(character.guardSumB, getGuardSumB(character));
    EXPECT_FALSE(isGuardTrapped(character));

    character.isfake2 = true;
    EXPECT_FALSE(isLdscValid(character));
    // After a change of this flag the test seals with `sealAfresh`, where `reseal` served for the
    // class and the account above.
    sealAfresh(character);
    EXPECT_TRUE(isLdscValid(character) && isSealed(character));
}

// A change of any formula locks every player out of every saved character.
TEST_F(CheckValues, StayWhatExistingSavesCarry) {
    const ItemPtr item = addSampleItem(player, sample::kSword);
    // The numbers below stand in this same order. They hold for this sample character, sword and
    // skill, so altering the sample data moves them too, even when no formula has changed.
    const std::vector<CheckValue> values{character.dataCk2,
                                         character.dataCk4,
                                         character.guardSumB,
                                         item->ck,
                                         item->ck4,
                                         addSampleSkill(player, sample::kKnightSkill, 3)->ck,
                                         player.questOpens.find(sample::kFirstQuest)->staticCk,
                                         player.archiOpens.find(sample::kFirstAchievement)->staticCk};
    EXPECT_EQ(values, (std::vector<CheckValue>{1323864437, 2310333837, 2193261889, 3670350009, 2979262883, 4014280289,
                                               3688769861, 1571867070}));
}

}  // namespace
}  // namespace velor
