/*
 * Checks how the game's data files are decoded into the player's tables and how missing records
 * are reported. One group of tests loads whole files from a disk in memory, damages them or
 * switches the language and loads again into the same player. The other feeds short XML fragments
 * straight to the record reader, which skips files and encryption.
 */
#include "core/load_class.h"

#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/names.h"
#include "engine/log.h"
#include "support/memory_file_system.h"
#include "support/missing_log.h"
#include "support/sample_device.h"

namespace velor {
namespace {

SaveForm formOf(std::string_view records) {
    SaveForm form;
    // Appended as a fragment, since the records stand side by side without one element around
    // them.
    form.root().append_buffer(records.data(), records.size());
    return form;
}

struct DataLoader : testing::Test {
    DataLoader() { installSampleAssets(disk); }

    bool load() { return LoadClass(device.files, device.settings).setPlayer(player); }
    void install(const DataFile& file, const std::string& bytes) {
        disk.write(device.files.assetPath(file.path), bytes);
    }

    LogCapture quiet{[](std::string_view, bool) {}};
    // The device works on this disk, so it must be declared after it.
    MemoryFileSystem disk;
    SampleDevice device{disk};
    PlayerClass player;
};

TEST_F(DataLoader, ALanguageChangeReplacesEveryText) {
    ASSERT_TRUE(load());
    const std::size_t textCount = player.texts.size();
    EXPECT_EQ(player.itemOpens.find(sample::kSword)->description, "Sharp.");

    player.languageCode = PlayerClass::kVietnamese;
    ASSERT_TRUE(load());
    // An equal count shows that the second load replaced the texts instead of adding to them.
    // Likewise the armour, which ends up without a name, must not keep one from the first load.
    EXPECT_EQ(player.texts.size(), textCount);
    EXPECT_EQ(player.getText(7), "chữ 7");
    EXPECT_EQ(player.itemOpens.find(sample::kSword)->name, "Kiếm");
    EXPECT_EQ(player.itemOpens.find(sample::kArmour)->name, "");
}

TEST_F(DataLoader, FailsForAnyUnreadableFileButLoadsTheOthers) {
    for (const DataFile& file : kDataFiles) {
        // Two kinds of damage: an empty file, and good records encoded with the wrong key.
        for (const std::string& damage : {std::string(), sampleDataFile(file.kind).encode("another key")}) {
            installSampleAssets(disk);
            install(file, damage);
            EXPECT_FALSE(load()) << file.path;
            // The player is kept from round to round, so records of an earlier load must not hide
            // that the world file failed, and damage to another file must not keep the world from
            // loading.
            EXPECT_EQ(player.worldObjects.empty(), file.kind == DataKind::World);
        }
    }
}

TEST_F(DataLoader, FailsWhenAnyNumberOfARecordWasChanged) {
    for (const DataFile& file : kDataFiles) {
        const SaveForm records = sampleDataFile(file.kind);
        for (pugi::xml_attribute attribute : records.root().first_child().attributes()) {
            // A copy, because the attribute is overwritten below and gets this value back
            // afterwards.
            const std::string value = attribute.value();
            if (value.find_first_not_of("0123456789.") != std::string::npos) continue;
            attribute = attribute.as_float() + 1;
            // The key is the right one here, so decoding succeeds and only a check on the records'
            // numbers can notice the change.
            install(file, records.encode(device.settings.get(file.keySetting)));
            EXPECT_FALSE(load()) << file.path << ' ' << attribute.name();
            attribute = value.c_str();
        }
        installSampleAssets(disk);
    }
    // With the files restored the load succeeds, so the failures above came from the changes
    // alone.
    EXPECT_TRUE(load());
}

TEST(DataRecords, KeepFileOrderAndTheLaterOfTwoWithOneId) {
    PlayerClass player;
    LoadClass::readRecords(DataKind::Item, formOf("<a i='9'/><a i='3' a='77'/><a i='9' l='40'/><a i='5'/>"), player);

    std::vector<std::pair<int, int>> icons;
    for (const ItemObjectOpen& item : player.itemOpens) icons.emplace_back(item.id, item.icon);
    // The later 9 takes over the place of the first instead of going to the end. A record without
    // an icon of its own uses its id, hence 9 and 5, while 3 names icon 77.
    EXPECT_THAT(icons, testing::ElementsAre(std::pair(9, 9), std::pair(3, 77), std::pair(5, 5)));
    EXPECT_EQ(player.itemOpens.find(9)->requiredLevel, 40);
    EXPECT_EQ(player.itemOpens.find(4), nullptr);
}

TEST(DataRecords, EachRecordOrTextThatTheGameAsksForAndTheDataLackIsLoggedOnce) {
    const MissingLog missing;
    PlayerClass player;
    LoadClass::readRecords(DataKind::Item, formOf("<a i='9'/>"), player);
    // A const view, so that lookups on const tables are covered as well.
    const PlayerClass& data = player;

    EXPECT_NE(player.itemOpens.find(9), nullptr);
    // Asked twice, but each gap may be logged only the first time.
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(player.itemOpens.find(4), nullptr);
        EXPECT_EQ(data.worldObjects.find(4), nullptr);
        EXPECT_EQ(data.heroOpens.find(HeroClass::Archer), nullptr);
        EXPECT_EQ(player.getText(12), "");
    }
    // What comes from outside need not be there.
    EXPECT_EQ(player.itemOpens.findForeign(5), nullptr);
    EXPECT_EQ(data.questOpens.findForeign(5), nullptr);
    EXPECT_FALSE(player.skillOpens.contains(5));
    EXPECT_FALSE(player.hasText(13));
    EXPECT_EQ(foreignNameIn(player.monterOpens, 5), "");

    EXPECT_THAT(missing.lines, testing::ElementsAre("missing or damaged item: 4", "missing or damaged map: 4",
                                                    "missing or damaged class: 3", "missing or damaged text: 12"));
}

TEST(DataRecords, AFieldThatNamesNoRecordIsNoMissingOne) {
    const MissingLog missing;
    PlayerClass player;
    LoadClass::readRecords(DataKind::Item, formOf("<a i='9'/>"), player);

    // In a field that refers to a record, 0 means none, so nothing is logged; 4 does name a
    // record, and its absence is.
    EXPECT_EQ(player.itemOpens.findUnlessNone(0), nullptr);
    EXPECT_EQ(std::as_const(player).worldObjects.findUnlessNone(0), nullptr);
    EXPECT_NE(player.itemOpens.findUnlessNone(9), nullptr);
    EXPECT_EQ(player.itemOpens.findUnlessNone(4), nullptr);
    EXPECT_THAT(missing.lines, testing::ElementsAre("missing or damaged item: 4"));
}

TEST(DataRecords, ANodeThatIsSwitchedOffLeavesNoTrace) {
    PlayerClass player;
    // Neither map is kept or counted, though the second has no v at all.
    EXPECT_EQ(LoadClass::readRecords(DataKind::World, formOf("<a i='2' v='false'/><a i='3'/>"), player), 0u);
    EXPECT_TRUE(player.worldObjects.empty());

    LoadClass::readRecords(DataKind::World, formOf("<a i='2' v='true' __y='100'/>"), player);
    EXPECT_EQ(player.worldObjects.find(2)->y, 380);
}

TEST(DataRecords, ALongNameIsCutBetweenLetters) {
    PlayerClass player;
    const std::string fits(34, 'x');
    // The last letter takes three bytes in UTF-8, which makes 37 in all. It is dropped whole,
    // since a cut inside it would leave broken text.
    LoadClass::readRecords(DataKind::Monster, formOf("<a i='1' ne='" + fits + "ế'/>"), player);
    EXPECT_EQ(player.monterOpens.find(1)->name, fits);
}

}  // namespace
}  // namespace velor
