/*
 * Reads assets through CheckedAssets over an in-memory disk and compares both what comes back and
 * what is logged. The fixture fills the disk and writes a list of records for the whole files, and
 * each test then changes a file or the list before it builds its CheckedAssets.
 */
#include "engine/asset_check.h"

#include <gmock/gmock.h>

#include "engine/audio.h"
#include "engine/log.h"
#include "support/memory_file_system.h"

namespace velor {
namespace {

struct AssetCheck : testing::Test {
    AssetCheck() {
        disk.contents = {{"/a/one.plist", "frames"}, {"/a/two.fnt", "letters"}, {"/saves/\\file.xml", "mine"}};
        // The records are of the undamaged contents, so a test damages a file just by assigning
        // other text to it.
        disk.contents["/a/checksums.tsv"] =
            encodeAssetList({{"one.plist", recordOf("frames")}, {"two.fnt", recordOf("letters")}});
    }

    MemoryFileSystem disk;
    std::vector<std::string> logged;
    LogCapture capture{[this](std::string_view line, bool) { logged.emplace_back(line); }};
};

TEST_F(AssetCheck, ReadsOnlyWhatTheBakeMadeAndNamesEveryOtherFileOnce) {
    disk.contents["/a/two.fnt"] = "letter";
    disk.contents["/a/three.png"] = "unknown";
    const CheckedAssets checked(disk, "/a");
    // The second round gives the same answers but adds no log line. "absent.png" is neither on the
    // disk nor listed, and is never named.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(checked.read("/a/one.plist"), "frames");
        EXPECT_EQ(checked.read("/a/two.fnt"), std::nullopt);
        EXPECT_EQ(checked.read("/a/three.png"), std::nullopt);
        EXPECT_EQ(checked.read("/a/absent.png"), std::nullopt);
        EXPECT_EQ(checked.read("/saves/\\file.xml"), "mine");
    }
    EXPECT_THAT(logged,
                testing::ElementsAre("missing or damaged asset: two.fnt", "missing or damaged asset: three.png"));
}

TEST_F(AssetCheck, ADamagedSoundIsNamedWhenItIsFirstPlayed) {
    disk.contents["/a/checksums.tsv"] = encodeAssetList({{"hit.ogg", recordOf("sound")}});
    disk.contents["/a/hit.ogg"] = "soun";
    CheckedAssets checked(disk, "/a");
    const Files files(checked, "/a", "/saves");
    SilentAudio audio(files);
    // The names played are other, hit, other, so the repeat of "other.ogg" must stay silent.
    for (int i = 0; i < 3; ++i) audio.playEffect(i % 2 ? "hit.ogg" : "other.ogg");
    EXPECT_THAT(logged, testing::ElementsAre("missing or damaged sound: other.ogg", "missing or damaged asset: hit.ogg",
                                             "missing or damaged sound: hit.ogg"));
}

TEST_F(AssetCheck, TrustsNothingUnderADamagedListAndAllInAFolderWithoutOne) {
    disk.contents["/a/checksums.tsv"] = "one.plist\t6";
    EXPECT_EQ(CheckedAssets(disk, "/a/").read("/a/one.plist"), std::nullopt);
    EXPECT_THAT(logged, testing::Contains("missing or damaged asset list: checksums.tsv"));

    // With no list at all, the same file reads as it is.
    disk.contents.erase("/a/checksums.tsv");
    EXPECT_EQ(CheckedAssets(disk, "/a/").read("/a/one.plist"), "frames");
}

}  // namespace
}  // namespace velor
