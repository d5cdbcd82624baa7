/*
 * Runs whole starts, saves and restarts of the game against a file system held in memory. Each
 * SampleSession stands for one run of the game: a test changes or damages what is stored, builds
 * another session on the same disk, and looks at what iniPlayer() returns, what the new player
 * holds and what the disk now contains. A session still in play keeps its state in memory, so it
 * takes a later one to prove that something was stored. SavedGame tests start from a character
 * already in play and saved; FirstStart has the assets alone.
 */
#include "save/save_game.h"

#include <map>
#include <optional>
#include <set>

#include <gmock/gmock.h>

#include "save/characters_file.h"
#include "save/config_file.h"
#include "save/date_window.h"
#include "save/saved_game_fixture.h"

namespace velor {
namespace {

struct FirstStart : testing::Test {
    FirstStart() { installSampleAssets(disk); }

    MemoryFileSystem disk;
    SampleSession game{disk};
};

TEST_F(FirstStart, OffersThreeEmptySlotsAndNeedsNoServer) {
    game.player.languageCode = PlayerClass::kVietnamese;
    ASSERT_TRUE(game.saves.iniPlayer());

    EXPECT_EQ(game.player.getText(1), "chữ 1");
    ASSERT_EQ(game.player.characters.size(), 3u);
    for (const CharObject& slot : game.player.characters) EXPECT_TRUE(slot.isEmpty() && isSealed(slot));
    EXPECT_TRUE(isLastDaySealed(game.player) && isFirstDaySealed(game.player));
    EXPECT_TRUE(isInDateWindow(game.player, {2060, 6, 1}));
    EXPECT_FALSE(game.files.exists(save_file::kCharacters));
    EXPECT_GT(game.player.gaId, 0);

    // This session is not told the language, so Vietnamese can only come from what the first start
    // stored.
    SampleSession next(disk);
    ASSERT_TRUE(next.saves.iniPlayer());
    EXPECT_TRUE(next.player.isVietnamese());
    EXPECT_EQ(next.player.gaId, 328829);
    EXPECT_EQ(next.player.accountId, 0);
    EXPECT_EQ(next.player.password, "");
}

using SavedGame = SavedGameFixture;

TEST_F(SavedGame, AnActValueThatComesEarlyLeavesTheAccountAlone) {
    player.accountId = 57;
    player.password = "open sesame";
    game.saves.saveConfig();

    SampleSession next(disk);
    // Set before iniPlayer() has read the stored settings, when a careless save would put an empty
    // account over account 57.
    next.saves.setAct(99);
    ASSERT_TRUE(next.saves.iniPlayer());

    SampleSession third(disk);
    ASSERT_TRUE(third.saves.iniPlayer());
    EXPECT_EQ(third.player.act, 99);
    EXPECT_EQ(third.player.accountId, 57);
    EXPECT_EQ(third.player.password, "open sesame");
}

TEST_F(SavedGame, SettingsWithoutDatesGetAProvisionalWindow) {
    edit(save_file::kConfig, [](SaveForm& file) { file.last("a").remove_attributes(); });
    SampleSession next(disk);
    ASSERT_TRUE(next.saves.iniPlayer());
    EXPECT_TRUE(isLastDaySealed(next.player) && isFirstDaySealed(next.player));
    EXPECT_TRUE(isInDateWindow(next.player, Day::of(next.clock.localNow())));
    EXPECT_TRUE(next.player.firstGame);
}

TEST_F(SavedGame, AnUnreadableSettingsFileIsReadAsAMissingOneAndRewritten) {
    const std::string sound = game.files.read(save_file::kConfig).value();
    const std::string damages[]{
        // Swaps the middle character for A, or for B where it is A already, so the text is sure to
        // differ. The rows after it cut the file in half, replace it, empty it, and encode a good
        // form under the wrong key.
        std::string(sound).replace(sound.size() / 2, 1, sound[sound.size() / 2] == 'A' ? "B" : "A"),
        sound.substr(0, sound.size() / 2),
        "not a settings file",
        "",
        defaultConfigFile().encode("another key"),
    };
    for (const std::string& damaged : damages) {
        game.files.write(save_file::kConfig, damaged);

        SampleSession next(disk);
        ASSERT_TRUE(next.saves.iniPlayer()) << "damage " << &damaged - damages;
        EXPECT_TRUE(isLastDaySealed(next.player) && isFirstDaySealed(next.player));
        EXPECT_TRUE(isInDateWindow(next.player, Day::of(next.clock.localNow())));
        EXPECT_TRUE(next.player.musicOn && next.player.autoOption1);  // as the default asset has them

        const SaveForm rewritten = SaveForm::decode(game.files.read(save_file::kConfig).value(), player.saveKey);
        ASSERT_TRUE(rewritten.isReadable());
        EXPECT_TRUE(rewritten.last("a").attribute("y"));
    }
}

TEST_F(SavedGame, DoesNotStartOnAnUnsoundCharactersFileNorOverwriteIt) {
    // Each edit is encoded with the right key, so the file decodes and only its contents are at
    // fault.
    const std::function<void(SaveForm&)> edits[]{
        [](SaveForm& file) { file.root().append_copy(file.last("a")); },
        [](SaveForm& file) { file.root().remove_child("a"); },
        [](SaveForm& file) { file.last("a").attribute("hoid") = 500; },
        [](SaveForm& file) {
            file.last("a").remove_attribute("cver");
            file.last("a").attribute("lv") = 101;
        },
        [](SaveForm& file) { file.root().set_name("other"); },
    };
    for (const auto& change : edits) {
        edit(save_file::kCharacters, change);
        const auto edited = game.files.read(save_file::kCharacters);

        SampleSession next(disk);
        EXPECT_FALSE(next.saves.iniPlayer()) << "edit " << &change - edits;
        EXPECT_EQ(next.player.getText(322), "text 322");
        EXPECT_EQ(game.files.read(save_file::kCharacters), edited);
        // Writes the sound characters back from the running game. Otherwise the edits would pile
        // up, and the second, which removes an entry, would make up for the one that the first
        // added.
        game.saves.saveData();
    }
}

// The faults of the memory disk are set by full path, while `game.files` takes the bare name.
std::string onDisk(std::string_view name) {
    return SampleDevice::kSaves + std::string(name);
}

TEST_F(SavedGame, AStartThatCannotReadTheSavedGameStopsAndWritesNothing) {
    player.accountId = 57;
    player.password = "open sesame";
    game.saves.saveConfig();
    struct Fault {
        const char* what;
        std::string unreadable;
        std::string hidden;
        std::string saveKey;
    };
    const Fault faults[]{
        {"unreadable settings", onDisk(save_file::kConfig), "", ""},
        {"settings that may or may not be there", "", onDisk(save_file::kConfig), ""},
        {"unreadable values", onDisk("values.xml"), "", ""},
        {"unreadable characters", onDisk(save_file::kCharacters), "", ""},
        {"characters that may or may not be there", "", onDisk(save_file::kCharacters), ""},
        {"another save key, as a damaged settings.conf may give", "", "", "another key"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        const auto contents = disk.contents;
        disk.unreadable = {fault.unreadable};
        disk.hidden = {fault.hidden};
        {
            // The inner block ends this session before the comparison, so a write on its way out
            // would be noticed too.
            SampleSession next(disk);
            if (!fault.saveKey.empty()) next.player.saveKey = fault.saveKey;
            EXPECT_FALSE(next.saves.iniPlayer());
            // Even a value set after the failed start must not reach the disk.
            next.saves.setAct(3);
        }
        EXPECT_EQ(disk.contents, contents);
    }
    // The final start runs without faults and shows that the saved game outlived all six refusals.
    disk.unreadable.clear();
    disk.hidden.clear();

    SampleSession next(disk);
    ASSERT_TRUE(next.saves.iniPlayer());
    EXPECT_EQ(next.player.accountId, 57);
    EXPECT_EQ(next.player.password, "open sesame");
    EXPECT_EQ(next.player.gaId, 328829);
    EXPECT_EQ(next.play(), std::nullopt);
}

TEST_F(SavedGame, AChestThatCannotBeReadIsRefusedRatherThanEmpty) {
    // The stored chest is empty, so an empty list would look right; the result must be a refusal
    // all the same.
    game.saves.saveChest(Location::FirstChest, {});
    for (std::set<std::string>* fault : {&disk.unreadable, &disk.hidden}) {
        *fault = {onDisk(save_file::chest(1, Location::FirstChest))};
        EXPECT_TRUE(std::holds_alternative<FileRefusal>(game.saves.loadChest(Location::FirstChest)));
        fault->clear();
    }
    EXPECT_TRUE(std::holds_alternative<ItemList>(game.saves.loadChest(Location::FirstChest)));
}

TEST_F(SavedGame, AMissingCharactersFileIsNoNewDeviceWhileAHerosFilesAreThere) {
    game.saves.saveChest(Location::SharedChest, {});
    const std::string characters = game.files.read(save_file::kCharacters).value();
    game.files.remove(save_file::kCharacters);
    const auto stored = [&] {
        std::map<std::string, std::optional<std::string>> files;
        for (const std::string& name : game.files.list()) files[name] = game.files.read(name);
        return files;
    };
    for (const std::string& kept : save_file::ofCharacter(1)) {
        SCOPED_TRACE(kept);
        // Leaves a single file of hero 1 at a time, which shows that any one of them is enough to
        // stop the start.
        game.saves.removeCharacterFiles(1);
        game.saves.writeFile(kept, "only this one");
        const auto before = stored();
        SampleSession next(disk);
        EXPECT_FALSE(next.saves.iniPlayer());
        EXPECT_EQ(next.player.getText(322), "text 322");
        EXPECT_FALSE(game.files.exists(save_file::kCharacters));
        for (const auto& [name, text] : before) {
            // The settings are left out, since this test lets a refused start rewrite them.
            if (name != save_file::kConfig) {
                EXPECT_EQ(game.files.read(name), text) << name;
            }
        }
    }

    game.saves.removeCharacterFiles(1);
    SampleSession emptied(disk);
    EXPECT_TRUE(emptied.saves.iniPlayer()) << "the shared chest belongs to no hero";

    // With the character list back, saveAll() writes the hero's files anew from the running game,
    // which still holds the hero.
    game.files.write(save_file::kCharacters, characters);
    game.saves.saveAll();
    EXPECT_EQ(verdictAfterRestart(), "accepted");
}

TEST_F(SavedGame, TheSaveCounterRisesBy19To27AndStartsOverAtFiveDigits) {
    CharObject& character = *player.currentChar;
    std::set<int> steps;
    bool startedOver = false;
    // Ends at the first save that lowers the counter. From a low start, reaching 10'000 in steps
    // of at most 27 takes some 370 saves or more, enough for all nine steps to turn up.
    while (!startedOver) {
        const int before = character.saveCounter;
        game.saves.saveAll();
        startedOver = character.saveCounter < before;
        if (!startedOver) steps.insert(character.saveCounter - before);
        ASSERT_LT(character.saveCounter, 10'000);
    }
    EXPECT_THAT(steps, testing::ElementsAre(19, 20, 21, 22, 23, 24, 25, 26, 27));
    EXPECT_THAT(character.saveCounter, testing::AllOf(testing::Ge(1), testing::Le(9)));
    EXPECT_EQ(verdictAfterRestart(), "accepted");
}

TEST_F(SavedGame, IsStillReadAfterGainingLineBreaksOnItsWay) {
    for (const std::string& name : {std::string(save_file::kCharacters), save_file::bag(1), save_file::quests(1)}) {
        // insert() throws if the text has fewer than 76 characters. The reader must ignore the
        // line break as well as what follows the added equals sign.
        game.files.write(name, game.files.read(name).value().insert(76, "\r\n") + "=\ntail");
    }
    EXPECT_EQ(verdictAfterRestart(), "accepted");
}

TEST_F(SavedGame, SavingDoesNotMendAnEditedCharacter) {
    // Changed without sealing anew. The save stores level 300 as it is, and the seal still fails
    // to match after a restart.
    player.currentChar->hero.level = 300;
    game.saves.saveAll();

    SampleSession next(disk);
    ASSERT_TRUE(next.saves.iniPlayer());
    EXPECT_EQ(next.player.characters[0].hero.level, 300);
    EXPECT_FALSE(isSealed(next.player.characters[0]));
}

TEST_F(SavedGame, RemovingACharacterLeavesOnlyWhatAllShare) {
    game.saves.saveEmptyChests();
    game.saves.saveChest(Location::SharedChest, {});
    game.saves.removeCharacterFiles(1);

    std::vector<std::string> left = game.files.list();
    // Only names that begin with a backslash are compared; the folder holds others as well, such
    // as values.xml.
    std::erase_if(left, [](const std::string& name) { return !name.starts_with('\\'); });
    EXPECT_THAT(left, testing::UnorderedElementsAre(save_file::kConfig, save_file::kCharacters,
                                                    "\\key_veloritemin_0_2222.xml"));
}

}  // namespace
}  // namespace velor
