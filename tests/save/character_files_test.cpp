/*
 * Saves a sample character through `game.saves`, then starts again from the same disk and looks at
 * what comes back or which message refuses it. Records are resealed after a change and before the
 * save, so a refusal comes from the rule under test and not from a stale check value. Tests of
 * damage work the other way round: they save first, alter a file through `edit` or `game.files`,
 * and restart. `iniPlayer` has to succeed before `play`, whose result is empty when the character
 * is accepted. The chest tests do the same for files that are loaded on demand.
 */
#include "save/character_files.h"

#include <gmock/gmock.h>

#include "core/ids/properties.h"
#include "save/item_records.h"
#include "save/saved_game_fixture.h"
#include "support/missing_log.h"

namespace velor {
namespace {

// Copies the records out of their pointers, so that `==` compares contents and order. The pointers
// themselves differ between two sessions even when the items are equal.
template <class Record>
std::vector<Record> valuesOf(const std::vector<std::shared_ptr<Record>>& list) {
    std::vector<Record> values;
    for (const auto& record : list) values.push_back(*record);
    return values;
}

// The five files of the character in slot 1. The characters file, which is shared by all slots, is
// not among them.
std::vector<std::string> ownFiles() {
    return {save_file::bag(1), save_file::worn(1), save_file::skills(1), save_file::achievements(1),
            save_file::quests(1)};
}

using CharacterFiles = SavedGameFixture;

TEST_F(CharacterFiles, BringBackEverythingThatWasSaved) {
    CharObject& character = *player.currentChar;
    ItemObject& armour = *addSampleItem(player, sample::kArmour, Location::Bag, 9);
    // Zero differs from the count 1 and the level 10 that a record leaves out as usual, so both
    // must be written or they would come back as those defaults.
    armour.count = armour.upgradeLevel = 0;
    armour.roll1 = 41;
    armour.roll2 = 7;
    armour.soulCode = 6901;
    armour.noRequirements = true;
    // Each line gets its own pair, {31, -1}, {32, -2} and so on, so swapped lines and lost signs
    // both show.
    for (int line = 1; line <= ItemObject::kLineCount; ++line) armour.line(line) = {30 + line, -line};
    // Has to follow the last change to the armour, since the check value is computed from the
    // fields as they stand.
    reseal(armour, character);
    addSampleItem(player, sample::kPotion, Location::SmithPanel, 3);
    addSampleItem(player, sample::kRing, Location::WornByPet, pet_slot::kRightRing);
    addSampleSkill(player, sample::kSwordsmenSkill, SkillObject::kLocked);
    addSampleSkill(player, sample::kMasterSkill, 0);

    QuestObjectOpen& quest = *player.questOpens.find(sample::kFirstQuest);
    quest.step = QuestObjectOpen::kCompletedStep;
    quest.killCount = 10;
    reseal(quest);
    ArchiObjectOpen& achievement = *player.archiOpens.find(sample::kFirstAchievement);
    achievement.isDone = achievement.isTaken = true;
    reseal(achievement);
    WorldObject& field = *player.worldObjects.find(sample::kField);
    field.opened = true;
    field.campaignCount = 2;
    field.campaignScore = 35;
    reseal(field);
    // The tallies go up by one quest and one claim, in step with the quest completed and the
    // achievement taken above.
    character.cqt = CharObject::kCqtPerQuest;
    character.cah = CharObject::kCahPerClaim;
    // Markup characters, both kinds of quotes and a letter outside ASCII must survive being
    // written as an XML attribute.
    character.name = "<Đ\"&'>";
    reseal(character);
    game.saves.saveAll();

    // A second session shares nothing with the first but the disk, so what it holds was read from
    // the files.
    SampleSession next(disk);
    ASSERT_TRUE(next.saves.iniPlayer());
    ASSERT_FALSE(next.play());
    EXPECT_EQ(next.player.characters, player.characters);
    EXPECT_EQ(valuesOf(next.player.bagItems), valuesOf(player.bagItems));
    EXPECT_EQ(valuesOf(next.player.wornItems), valuesOf(player.wornItems));
    EXPECT_EQ(valuesOf(next.player.petItems), valuesOf(player.petItems));
    EXPECT_EQ(valuesOf(next.player.learnedSkills), valuesOf(player.learnedSkills));
    // Recomputes the check value from the loaded fields and compares it with the one sealed before
    // the save, which covers the fields without naming them.
    EXPECT_EQ(getStaticCk(*next.player.questOpens.find(quest.id)), quest.staticCk);
    EXPECT_EQ(getStaticCk(*next.player.archiOpens.find(achievement.id)), achievement.staticCk);
    EXPECT_FALSE(next.player.archiOpens.find(2)->isDone);
    EXPECT_EQ(getWorldCk(*next.player.worldObjects.find(field.id)), field.worldCk);
    EXPECT_TRUE(next.player.worldObjects.find(field.id)->opened);

    std::vector<int> cellsTaken;
    // Empties the lists first, so that the second load does not add to the items of the first.
    clearBelongings(next.player);
    next.saves.loadCharacter([&](const ItemObject& item) { cellsTaken.push_back(item.cell); });
    // The callback hears of exactly two items, in this order, though the character has more than
    // that between bag, smith panel, hero and pet.
    EXPECT_THAT(cellsTaken, testing::ElementsAre(0, 9));
}

TEST(ItemRecord, LeavesOutWhatIsUsual) {
    SaveForm file;
    std::string keys;
    const ItemObject plain{.itemId = 601, .idrd = 5, .count = 1, .price = 20, .upgradeLevel = 10};
    // Gathers the attribute names in the order in which they are written, so the test fixes the
    // order as well as the choice.
    for (const pugi::xml_attribute key : getItemNode(file.root(), plain).attributes())
        keys += key.name() + std::string(" ");
    EXPECT_EQ(keys, "a b f ck ck4 ");
    // The count of 1 and the level of 10 are absent from the node, so this equality shows that the
    // reader puts them back.
    EXPECT_EQ(readItemNode(file.last("a")), plain);
}

// Such skills are dropped while loading and are no ground for refusal: `play` accepts the
// character and one skill is left.
TEST_F(CharacterFiles, DropSkillsOfOtherClassesAndSkillsFromItems) {
    addSampleSkill(player, sample::kMageSkill, 1);
    addSampleSkill(player, sample::kGrantedSkill, 1);
    addSampleSkill(player, 999, 1);
    game.saves.saveAll();
    ASSERT_FALSE(game.play());
    EXPECT_EQ(player.learnedSkills.size(), 1u);
}

TEST_F(CharacterFiles, PassOverRecordsThatTheDataLackWithoutLoggingThemAsMissing) {
    constexpr int kUnknown = 999;
    addSampleSkill(player, kUnknown, 1);
    game.saves.saveAll();
    // The node is added after the save, with no check value set. Being unknown, the item is passed
    // over before that could count against it.
    edit(save_file::bag(1), [](SaveForm& file) { getItemNode(file.root(), ItemObject{.itemId = kUnknown}); });
    edit(save_file::achievements(1), [](SaveForm& file) { file.append().append_attribute("id") = kUnknown; });
    edit(save_file::quests(1), [](SaveForm& file) {
        file.append().append_attribute("id") = kUnknown;
        file.append("b").append_attribute("i") = kUnknown;
    });

    // Has to exist before the session starts, so that the lines logged during the load are caught.
    const MissingLog missing;
    SampleSession next(disk);
    ASSERT_TRUE(next.saves.iniPlayer());
    EXPECT_FALSE(next.play());
    EXPECT_EQ(next.player.bagItems.size(), 1u);
    EXPECT_THAT(missing.lines, testing::IsEmpty());
}

TEST_F(CharacterFiles, AreRefusedWhenOutdatedDamagedOrSwappedAndStayAsTheyAre) {
    std::map<std::string, std::string> outdated;
    for (const std::string& name : ownFiles()) outdated[name] = game.saves.readFile(name);
    // Nothing has changed since the copies were taken, but the new save alone makes them outdated.
    game.saves.saveAll();

    for (const std::string& name : ownFiles()) {
        const std::string sound = game.saves.readFile(name);
        std::string garbled = sound;
        // Picks a letter that differs from the one in place, so the file is changed whatever it
        // held.
        garbled[20] = garbled[20] == 'A' ? 'B' : 'A';
        // Eight bad versions for each file: an outdated one, an empty one, the first half, one
        // with a wrong byte, and the four other files of the same character under this name.
        std::vector<std::string> bad{outdated[name], "", sound.substr(0, sound.size() / 2), garbled};
        for (const std::string& other : ownFiles()) {
            if (other != name) bad.push_back(game.saves.readFile(other));
        }
        for (const std::string& bytes : bad) {
            game.files.write(name, bytes);
            EXPECT_THAT(verdictAfterRestart(), testing::EndsWith("text 322")) << name;
            // A refusal must leave the file as it was found, byte for byte, and neither delete nor
            // rewrite it.
            EXPECT_EQ(game.files.read(name), bytes);
        }
        // Puts the good file back so that the next round has one bad file at a time. The final
        // "accepted" depends on this too.
        game.files.write(name, sound);
    }
    EXPECT_EQ(verdictAfterRestart(), "accepted");
}

TEST_F(CharacterFiles, SayWhichTestAnEditFailed) {
    // Each row changes one value in one record and names the test that catches it. The rows for
    // the skill's `b` show an order: 11 and -2 get messages of their own instead of the one that 4
    // gets, so those limits are tested first.
    const struct {
        std::string file;
        const char* record;
        const char* key;
        int value;
        const char* message;
    } edits[]{
        {save_file::bag(1), "a2", "vl2", 7, "[DATAIT013] text 322"},
        {save_file::bag(1), "a", "z", 50, "[DATAIT014] text 322"},
        {save_file::bag(1), "a", "ck4", 0, "text 151"},
        {save_file::worn(1), "a", "c", 15, "[DATAITIN014] text 322"},
        {save_file::skills(1), "a", "b", 4, "[DATASK014] text 322"},
        {save_file::skills(1), "a", "b", 11, "[SK010] text 322"},
        {save_file::skills(1), "a", "b", -2, "[Slash] text 322"},
        {save_file::achievements(1), "a", "isok", 1, "[text 282] text 322"},
        {save_file::quests(1), "a", "cmq", 30, "text 322"},
        {save_file::quests(1), "b", "c", 9, "text 322"},
    };
    for (const auto& change : edits) {
        edit(change.file, [&](SaveForm& file) {
            pugi::xml_node record = file.last(change.record);
            // Removing and appending works whether or not the record has the attribute. Assigning
            // to a missing one would do nothing, and usual values are left out of the records.
            record.remove_attribute(change.key);
            record.append_attribute(change.key) = change.value;
        });
        EXPECT_EQ(verdictAfterRestart(), change.message) << change.key;
        // Writes the files again from the unaltered records in memory, so that the edits do not
        // pile up.
        game.saves.saveAll();
    }
}

TEST_F(CharacterFiles, OfARefusedCharacterDoNotSpoilTheNextNewOne) {
    edit(save_file::quests(1), [](SaveForm& file) { file.last("a").attribute("cmq") = 30; });
    // The refused load may leave data behind in the player. The new character is started in the
    // same session, so leftovers would be saved with it and show up in the verdict.
    ASSERT_TRUE(game.play());
    startSampleCharacter(player);
    game.saves.saveAll();
    EXPECT_EQ(verdictAfterRestart(), "accepted");
}

TEST_F(CharacterFiles, RefuseWhatNoHeroCouldWear) {
    constexpr const char* kTooMany = "text 322 - text 10 text 78";
    // Most rows come in pairs on both sides of a limit: two rings pass and three do not, ten
    // charms pass and eleven do not, pet cell 5 passes and 6 does not. The sword rows keep the
    // count and change the class.
    const struct {
        HeroClass heroClass;
        int itemId;
        int count;
        Location location;
        int cell;
        const char* verdict;
    } outfits[]{
        {HeroClass::Knight, sample::kSword, 2, Location::WornByHero, 0, "accepted"},
        {HeroClass::Lord, sample::kSword, 2, Location::WornByHero, 0, kTooMany},
        {HeroClass::Mage, sample::kRing, 2, Location::WornByHero, 0, "accepted"},
        {HeroClass::Mage, sample::kRing, 3, Location::WornByHero, 0, kTooMany},
        {HeroClass::Mage, sample::kArmour, 2, Location::WornByHero, 0, kTooMany},
        {HeroClass::Mage, sample::kCharm, 10, Location::WornByHero, 0, "accepted"},
        {HeroClass::Mage, sample::kCharm, 11, Location::WornByHero, 0, kTooMany},
        {HeroClass::Mage, sample::kPotion, 42, Location::WornByHero, 0, "text 322"},
        {HeroClass::Mage, sample::kRing, 9, Location::WornByPet, 5, "accepted"},
        {HeroClass::Mage, sample::kRing, 10, Location::WornByPet, 5, "[PIT]text 322"},
        {HeroClass::Mage, sample::kRing, 1, Location::WornByPet, 6, "text 322"},
    };
    for (const auto& outfit : outfits) {
        // Starts anew for each row, so the counts are not added to those of the row before.
        startSampleCharacter(player, outfit.heroClass);
        // All items of a row share one cell, so the verdicts follow from the kind and number of
        // items and not from their places.
        for (int i = 0; i < outfit.count; ++i) addSampleItem(player, outfit.itemId, outfit.location, outfit.cell);
        game.saves.saveAll();
        EXPECT_EQ(verdictAfterRestart(), outfit.verdict) << "row " << &outfit - outfits;
    }
}

TEST_F(CharacterFiles, RefuseAnAllSkillsBonusThatCannotBeRolled) {
    ItemObject& sword = *player.wornItems.front();
    for (const auto& [line, verdict] : {std::pair(7, "accepted"), std::pair(6, "[VIT] Không hợp lệ")}) {
        sword.line(line) = {prop::kAllSkills, 3};
        reseal(sword, *player.currentChar);
        game.saves.saveAll();
        EXPECT_EQ(verdictAfterRestart(), verdict);
    }
}

TEST_F(CharacterFiles, AnEarlyAccountVouchesForItemsWithoutASecondCheckValue) {
    player.currentChar->boundAccountId = 500;
    player.currentChar->dataVersion = 36056;
    // The account and the version were changed directly, so the character needs new seals before
    // it can vouch for anything.
    sealAfresh(*player.currentChar);
    player.bagItems.front()->ck4 = 0;
    game.saves.saveAll();
    ASSERT_FALSE(game.play());
    // The item was saved with a zero in `ck4`, so the load itself must have given it a proper
    // value.
    EXPECT_TRUE(isSealed(*player.bagItems.front(), *player.currentChar));
}

// Gives each test a ring sealed for the first chest. `name` and `ring` are initialised after the
// base fixture, which they need for the player.
struct Chest : SavedGameFixture {
    /// The number of items, or the refusal.
    std::string opened(Location chest = Location::FirstChest) {
        const ChestContents contents = game.saves.loadChest(chest);
        const auto* items = std::get_if<ItemList>(&contents);
        return items ? std::to_string(items->size()) : std::get<FileRefusal>(contents).message;
    }

    const std::string name = save_file::chest(1, Location::FirstChest);
    const ItemList ring{addSampleItem(player, sample::kRing, Location::FirstChest, 4)};
};

TEST_F(Chest, StartsEmptyAndKeepsItsItemsOverARestart) {
    // A chest that has no file yet counts as empty and is not refused.
    EXPECT_EQ(opened(), "0");
    game.saves.saveEmptyChests();
    game.saves.saveChest(Location::FirstChest, ring);
    EXPECT_EQ(opened(Location::ThirdChest), "0");

    SampleSession next(disk);
    ASSERT_TRUE(next.saves.iniPlayer());
    ASSERT_FALSE(next.play());
    EXPECT_EQ(valuesOf(std::get<ItemList>(next.saves.loadChest(Location::FirstChest))), valuesOf(ring));
}

TEST_F(Chest, WhoseFileIsGoneAfterASaveIsRefusedAsADamagedOne) {
    game.saves.saveEmptyChests();
    game.saves.saveChest(Location::FirstChest, ring);
    for (const Location chest : save_file::kOwnChests) game.files.remove(save_file::chest(1, chest));
    EXPECT_EQ(opened(), "[DATAIT013] text 322");
    EXPECT_EQ(opened(Location::SecondChest), "0") << "it was never saved";

    SampleSession next(disk);
    ASSERT_TRUE(next.saves.iniPlayer());
    ASSERT_FALSE(next.play());
    // The loss is still noticed after a restart, so the knowledge that the chest was once saved
    // outlives the session.
    EXPECT_TRUE(std::holds_alternative<FileRefusal>(next.saves.loadChest(Location::FirstChest)));

    // The repair value lifts the refusal, and a chest without a file then opens empty.
    player.chestCounter2 = kChestRepairValue;
    EXPECT_EQ(opened(), "0");
}

TEST_F(Chest, RefusesAnOlderCopyUntilItIsRepaired) {
    game.saves.saveChest(Location::FirstChest, ring);
    const std::string withRing = game.saves.readFile(name);
    game.saves.saveChest(Location::FirstChest, {});
    // The copy is intact and was written by the game itself, so what gives it away is its age.
    game.files.write(name, withRing);
    EXPECT_EQ(opened(), "[BACKUP NO SUPPORT] text 322");

    player.chestCounter2 = kChestRepairValue;
    EXPECT_EQ(opened(), "1");
    // The save after a repair puts the chest under a running counter again.
    game.saves.saveChest(Location::FirstChest, ring);
    EXPECT_GT(player.chestCounter2, 0);

    // Here the file is the latest one, and the refusal comes from the item, whose added attribute
    // does not fit its check value.
    edit(name, [](SaveForm& file) { file.last("a").append_attribute("h1") = 35; });
    EXPECT_EQ(opened(), "[DATAIT014] text 322");
}

}  // namespace
}  // namespace velor
