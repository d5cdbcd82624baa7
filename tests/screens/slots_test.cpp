/*
 * Creates and deletes heroes in the character slots and checks both the player in memory and the
 * save files. create() aims currentChar at a slot and lets createHero() fill it; onDelete()
 * empties a slot again. Where something must be refused or spared, the tests compare the
 * characters or the list of files from before and after, so a half-done change shows up.
 */
#include "screens/characters/slots.h"

#include <gtest/gtest.h>

#include "app/game_control.h"
#include "drive/setup.h"
#include "engine/files.h"
#include "save/check_values.h"
#include "save/file_names.h"
#include "support/journey.h"

namespace velor {
namespace {

class Slots : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(reachTitle(driver)); }

    // Slots count from 1 and the vector from 0; at() throws for a slot outside it. currentChar
    // stays on the slot even when creation is refused.
    bool create(int slot, HeroClass heroClass) {
        player.currentChar = &player.characters.at(static_cast<std::size_t>(slot - 1));
        return createHero(game, player, heroClass, "Arwen");
    }

    // Must be declared first, since the references below are taken from it.
    Driver driver;
    GameControl& game = driver.control();
    PlayerClass& player = game.player();
};

TEST(HeroName, IsMeasuredInBytes) {
    // From 5 to 20 bytes are allowed. "Đức" has three letters but 2 + 3 + 1 = 6 bytes in UTF-8, so
    // it passes, and signs such as % and < are no obstacle.
    for (const char* name : {"abcde", "abcdefghijklmnopqrst", "Đức", "%s%n<a"})
        EXPECT_TRUE(isValidHeroName(name)) << name;
    // Seven times "ệ" makes 21 bytes, one too many, though it is far fewer than 20 letters.
    for (const char* name : {"", "abcd", "abcdefghijklmnopqrstu", "ệệệệệệệ"})
        EXPECT_FALSE(isValidHeroName(name)) << name;
}

TEST_F(Slots, EachClassStartsWithItsOwnWeaponTownAndLockedSkills) {
    struct Start {
        HeroClass heroClass;
        int weapon, damageCode, map;
    };
    using enum HeroClass;
    // Weapon and damage line are chosen separately: Mage and Lord both start with 111, but the
    // Mage's line has code 186 and the Lord's 147.
    for (const Start& start : {Start{Mage, 111, 186, 1}, Start{Knight, 118, 147, 1}, Start{Archer, 125, 147, 2},
                               Start{Spellblade, 118, 147, 1}, Start{Lord, 111, 147, 3}, Start{Summoner, 111, 186, 1},
                               Start{Brawler, 118, 147, 1}}) {
        SCOPED_TRACE(static_cast<int>(start.heroClass));
        ASSERT_TRUE(create(2, start.heroClass));
        const CharObject& made = player.characters[1];
        EXPECT_EQ(made.slotId, 2);
        EXPECT_EQ(made.mapId, start.map);
        EXPECT_EQ(made.wornWeaponCode, start.weapon);

        ASSERT_EQ(player.wornItems.size(), 2u);
        EXPECT_EQ(player.wornItems[0]->itemId, start.weapon);
        EXPECT_EQ(player.wornItems[0]->line(4), (OptionLine{start.damageCode, 28}));
        EXPECT_EQ(player.bagItems.size(), 8u);
        for (const ItemList* list : {&player.wornItems, &player.bagItems}) {
            for (const ItemPtr& item : *list) EXPECT_TRUE(game.isSealed(*item)) << item->itemId;
        }
        EXPECT_FALSE(player.learnedSkills.empty());
        for (const SkillPtr& skill : player.learnedSkills) EXPECT_TRUE(skill->level == -1 && game.isSealed(*skill));
        // Frees the slot for the next class, as creation refuses one that is taken.
        onDelete(game, player.characters[1]);
    }
}

TEST_F(Slots, CreationRefusesATakenOrEditedSlot) {
    ASSERT_TRUE(create(1, HeroClass::Mage));
    // The gold is changed without sealing again, so slot 2 holds no hero and still counts as
    // edited. The copy is taken after this, to show that the refusal repairs nothing either.
    player.characters[1].gold = 1'000'000;
    const std::vector<CharObject> before = player.characters;

    EXPECT_FALSE(create(1, HeroClass::Lord));
    EXPECT_FALSE(create(2, HeroClass::Lord));
    EXPECT_EQ(player.characters, before);
    EXPECT_FALSE(driver.files().exists(save_file::bag(2)));
}

TEST_F(Slots, CreationNeverWritesOverAnotherHerosFiles) {
    ASSERT_TRUE(create(1, HeroClass::Mage));
    // As a characters file from before the hero would leave it
    const std::string bag = driver.files().read(save_file::bag(1)).value();
    // Slot 2 now has a bag file while its character is empty.
    ASSERT_TRUE(driver.files().write(save_file::bag(2), bag));
    const std::vector<std::string> files = driver.files().list();

    EXPECT_FALSE(create(2, HeroClass::Lord));
    EXPECT_TRUE(player.characters[1].isEmpty());
    player.currentChar = &player.characters[1];
    // The same attempt once more through the creation screen, which has to tell the user why it
    // refuses.
    game.switchModel(ScreenType::Title, ScreenType::CharacterCreation);
    ASSERT_TRUE(plays(driver, "wait 0.5\ntap 400 30\ntype Legolas\ntap 550 30\nwait 0.1"));
    EXPECT_TRUE(driver.sees("This slot still holds the files of another hero"));
    EXPECT_TRUE(player.characters[1].isEmpty());
    EXPECT_EQ(driver.files().list(), files);
    // The list alone would not reveal a file overwritten under its own name, so the content is
    // compared too.
    EXPECT_EQ(driver.files().read(save_file::bag(2)), bag);
}

TEST_F(Slots, DeletionTakesOnlyThatCharactersFiles) {
    ASSERT_TRUE(create(1, HeroClass::Mage));
    // The shared chest belongs to no single hero, so deleting one must leave it alone.
    driver.files().write(save_file::chest(0, Location::SharedChest), "kept");
    const std::vector<std::string> others = driver.files().list();
    ASSERT_TRUE(create(3, HeroClass::Archer));
    // A new hero adds eight files, and the deletion below has to take away exactly those.
    ASSERT_EQ(driver.files().list().size(), others.size() + 8);

    // merchantMap is the one value here that outlives the hero; name and money are wiped.
    player.characters[2].merchantMap = 7;
    onDelete(game, player.characters[2]);
    EXPECT_EQ(driver.files().list(), others);

    // Starting again reads the slot from the files, which shows that the emptied character was
    // saved and sealed. The player is fetched anew because the fixture's references were bound
    // before the launch.
    driver.launch();
    ASSERT_TRUE(reachTitle(driver));
    const CharObject& emptied = driver.control().player().characters[2];
    EXPECT_TRUE(emptied.isEmpty() && emptied.name.empty() && emptied.money == 0 && isSealed(emptied));
    EXPECT_EQ(emptied.merchantMap, 7);
}

}  // namespace
}  // namespace velor
