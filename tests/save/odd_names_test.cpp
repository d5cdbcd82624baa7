// What someone else has put in the save folder under a name of the saves' own does not keep them from being made.
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "drive/temporary_folder.h"
#include "engine/files.h"
#include "engine/log.h"
#include "save/save_store.h"

namespace velor {
namespace {

namespace fs = std::filesystem;

// The store works on a real temporary folder here, so these names meet the system's own rules for
// pipes, folders, links and modes.
struct OddNames : testing::Test {
    /// Puts something that is not a plain file under a name.
    struct Oddity {
        const char* what;
        std::function<void(const std::string& path)> make;
    };

    std::vector<Oddity> oddities() const {
        std::vector<Oddity> all{
            {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0); }},
            {"a folder",
             [](const std::string& path) {
                 fs::create_directory(path);
                 // A file inside keeps the folder from being removed by a call that takes only
                 // empty ones.
                 DiskFileSystem().write(path + "/inside", "text");
             }},
            {"a link", [this](const std::string& path) { fs::create_symlink(outside, path); }},
        };
        // Its owner may read a file of any mode while the system answers to it.
        if (::geteuid() != 0) {
            all.push_back({"a file of mode 000", [](const std::string& path) {
                               // Written first, because a user other than root cannot open the
                               // file for writing once its mode is none.
                               DiskFileSystem().write(path, "+\\x\n");
                               fs::permissions(path, fs::perms::none);
                           }});
        }
        return all;
    }

    // The name is appended as it is; the backslash in names such as \x is an ordinary character
    // here and separates no folders.
    std::string path(std::string_view name) const { return files.writablePath() + std::string(name); }

    LogCapture quiet{[](std::string_view, bool) {}};
    TemporaryFolder folder;
    TemporaryFolder elsewhere;
    // Lies outside the save folder, so a change made through the link would show there. It must be
    // declared after `elsewhere`, which its initializer reads.
    const std::string outside = elsewhere.path() + "/target";
    DiskFileSystem disk{DiskFileSystem::Sync::Skip};
    Files files{disk, "", folder.path()};
};

TEST_F(OddNames, ATemporaryOfAnyKindGoesAndTheSaveThatNeedsItsNameIsMade) {
    ASSERT_TRUE(disk.write(outside, "kept"));
    for (const Oddity& oddity : oddities()) {
        SCOPED_TRACE(oddity.what);
        // Both ways of clearing the names are tried: recover() at the start, and a first commit()
        // without it, which fails but still leaves both names free.
        for (const bool isStart : {true, false}) {
            oddity.make(path("\\x.new"));
            oddity.make(path("commit.new"));
            SaveStore store(files);
            if (isStart) {
                ASSERT_TRUE(store.recover());
            } else {
                store.write("\\x", "refused");
                EXPECT_FALSE(store.commit()) << "the first save after it comes";
            }
            for (const char* name : {"\\x.new", "commit.new"})
                EXPECT_EQ(files.presence(name), Presence::Absent) << name;

            store.write("\\x", "saved");
            store.write("\\y", "saved");
            EXPECT_TRUE(store.commit());
            EXPECT_EQ(files.read("\\x"), "saved");
            ASSERT_TRUE(files.remove("\\x") && files.remove("\\y"));
        }
    }
    EXPECT_EQ(disk.read(outside), "kept");
}

TEST_F(OddNames, AMarkerThatIsNoReadableFileIsSetAsideAndTheSavesStandAsTheyAre) {
    ASSERT_TRUE(files.write("\\x", "old"));
    ASSERT_TRUE(files.write("\\x.new", "undecided"));
    for (const Oddity& oddity : oddities()) {
        SCOPED_TRACE(oddity.what);
        // Nothing is written to `outside` in this test, so the link that comes up here points at
        // no file.
        oddity.make(path("commit"));
        SaveStore store(files);
        ASSERT_TRUE(store.recover());
        EXPECT_EQ(files.presence("commit"), Presence::Absent);
        EXPECT_NE(files.presence(SaveStore::kSetAsideMarker), Presence::Absent);
        EXPECT_EQ(store.read("\\x"), "old");

        store.write("\\x", "new");
        store.write("\\y", "new");
        ASSERT_TRUE(store.commit());
        // A fresh store can know the value only from the disk, not from what the other one was
        // given.
        EXPECT_EQ(SaveStore(files).read("\\x"), "new");
        // Puts back the value that the next round expects recover() to leave alone.
        ASSERT_TRUE(files.write("\\x", "old"));
    }
}

}  // namespace
}  // namespace velor
