/*
 * Checks reading, writing, listing, replacing and removing in a real folder, and what outlasts a
 * loss of power. RealDisk makes a folder for each test and removes it afterwards. A test joins
 * writablePath() and a name to put a pipe, a link or a large file there by direct system calls,
 * and then sees how Files meets it. The last two tests go without that fixture: one records the
 * folders that are synced, the other runs in memory.
 */
#include "engine/files.h"

#include <csignal>
#include <filesystem>
#include <future>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log.h"
#include "support/memory_file_system.h"

namespace velor {
namespace {

struct RealDisk : testing::Test {
    RealDisk() { files.makeFolder(""); }
    ~RealDisk() override { files.removeFolder(""); }

    DiskFileSystem disk;
    // The process id keeps test runs that go on side by side out of each other's folder. disk
    // stands above, since members are made in the order of their declaration and files is built on
    // it.
    Files files{disk, "", testing::TempDir() + "velor-files-" + std::to_string(::getpid())};
};

TEST_F(RealDisk, WritesABatchForItsOwnerOnlyAndReportsAnyFailure) {
    // The longer text goes first: a write that did not cut the file would leave its tail behind
    // "short".
    ASSERT_TRUE(files.write("\\a", "a longer text"));
    ASSERT_TRUE(files.writeAll({{"\\a", "short"}, {"b", ""}}));
    EXPECT_EQ(files.read("\\a"), "short");
    EXPECT_EQ(files.read("b"), "");

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(files.writablePath() + "b").permissions(),
              perms::owner_read | perms::owner_write);
    EXPECT_FALSE(files.writeAll({{"c", "text"}, {"no folder/d", "text"}}));
}

TEST_F(RealDisk, WhatIsNotAPlainFileOrIsFarTooLargeIsNeitherWaitedForNorReadAndSaysWhy) {
    std::vector<std::string> log;
    const LogCapture capture([&](std::string_view line, bool) { log.emplace_back(line); });
    const std::string pipe = files.writablePath() + "\\pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    // Were the pipe opened as a file, the reading would wait for a writer, and the writing for a reader.
    const auto isWaitedFor = [&](const auto& task) {
        // The future of std::async waits for its task when it is destroyed, so a task still stuck
        // on the pipe would hang the return below.
        auto done = std::async(std::launch::async, task);
        if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return false;
        // Lets it go, so that the test can end: a writer then finds no reader.
        std::signal(SIGPIPE, SIG_IGN);
        ::close(::open(pipe.c_str(), O_RDWR | O_NONBLOCK));
        return true;
    };
    // Both start with a value that the checks reject, so a task that never sets them fails the
    // test.
    std::optional<std::string> read = "";
    bool isWritten = true;
    EXPECT_FALSE(isWaitedFor([&] { read = files.read("\\pipe"); }));
    EXPECT_FALSE(isWaitedFor([&] { isWritten = files.write("\\pipe", "text"); }));
    EXPECT_EQ(read, std::nullopt);
    EXPECT_FALSE(isWritten);
    EXPECT_EQ(files.read(""), std::nullopt);

    // One byte over the limit, then 1 GiB; resize_file stretches the four bytes of text to that
    // length. The limit itself can still be read, as the check after the loop shows.
    for (const std::int64_t size : {DiskFileSystem::kLargestFile + 1, std::int64_t{1} << 30}) {
        ASSERT_TRUE(files.write("\\large", "head"));
        std::filesystem::resize_file(files.writablePath() + "\\large", static_cast<std::uintmax_t>(size));
        EXPECT_FALSE(files.read("\\large").has_value()) << size;
    }
    std::filesystem::resize_file(files.writablePath() + "\\large", DiskFileSystem::kLargestFile);
    EXPECT_EQ(files.read("\\large").value_or("").size(), DiskFileSystem::kLargestFile);

    // Five calls are refused but four lines come: two from the pipe and the folder, then one for
    // each size over the limit.
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("not a file"), testing::HasSubstr("not a file"),
                                          testing::HasSubstr("damaged"), testing::HasSubstr("damaged")));
}

TEST_F(RealDisk, TellsWhatANameStandsForAndFollowsNoLink) {
    const std::string folder = files.writablePath();
    ASSERT_TRUE(files.write("\\file", "text"));
    ASSERT_TRUE(files.makeFolder("\\folder") && files.write("\\folder/inside", "text"));
    ASSERT_EQ(::mkfifo((folder + "\\pipe").c_str(), S_IRUSR | S_IWUSR), 0);
    ASSERT_TRUE(files.write("target", "kept"));
    std::filesystem::create_symlink(folder + "target", folder + "\\link");

    EXPECT_EQ(files.presence("\\none"), Presence::Absent);
    EXPECT_EQ(files.presence("\\file"), Presence::File);
    for (const char* name : {"\\folder", "\\pipe", "\\link"}) EXPECT_EQ(files.presence(name), Presence::Other) << name;
    EXPECT_EQ(files.presence("\\file/below"), Presence::Unknown) << "a file is no folder, but nor is it no such name";

    EXPECT_EQ(files.read("\\link"), std::nullopt);
    EXPECT_FALSE(files.write("\\link", "written through"));
    EXPECT_EQ(files.read("target"), "kept");

    EXPECT_THAT(files.list(), testing::ElementsAre("\\file", "\\folder", "\\link", "\\pipe", "target"));
    // A folder goes with what is in it, and a name that is not there counts as removed. Of the
    // link just the name goes: its target is left.
    for (const char* name : {"\\file", "\\folder", "\\pipe", "\\link", "\\none"})
        EXPECT_TRUE(files.remove(name)) << name;
    EXPECT_THAT(files.list(), testing::ElementsAre("target"));
}

TEST_F(RealDisk, AFileIsReplacedWhateverStandsInTheWayOfItsDraft) {
    ASSERT_TRUE(files.makeFolder("values.xml.draft") && files.write("values.xml.draft/inside", "text"));
    ASSERT_TRUE(files.replace("values.xml", "first"));
    // mkfifo fails on a name that exists, so this also proves that the first replacement cleared
    // the folder away.
    ASSERT_EQ(::mkfifo((files.writablePath() + "values.xml.draft").c_str(), S_IRUSR | S_IWUSR), 0);
    ASSERT_TRUE(files.replace("values.xml", "second"));
    EXPECT_EQ(files.read("values.xml"), "second");
    EXPECT_THAT(files.list(), testing::ElementsAre("values.xml"));
}

/// Tells which folders it has waited for.
struct WatchedDisk final : DiskFileSystem {
    std::vector<std::string> synced;
    bool syncFolder(const std::string& folder) override {
        synced.push_back(folder);
        return DiskFileSystem::syncFolder(folder);
    }
};

TEST(RealDiskFolders, AFolderThatItMakesOutlastsALossOfPower) {
    const std::filesystem::path top =
        std::filesystem::path(testing::TempDir()) / ("velor-folders-" + std::to_string(::getpid()));
    WatchedDisk disk;
    // hero, saves and top are all new, so three folders are synced: saves for hero, top for saves
    // and the temporary folder for top. The slash at the end adds no fourth.
    ASSERT_TRUE(disk.makeFolder((top / "saves" / "hero").string() + "/"));
    // Each new name waits for the folder that holds it, from the outermost; a folder that was there is left alone.
    EXPECT_THAT(disk.synced, testing::ElementsAre((top / "saves").string(), top.string(), top.parent_path().string()));
    disk.synced.clear();
    ASSERT_TRUE(disk.makeFolder((top / "saves" / "other").string()));
    EXPECT_THAT(disk.synced, testing::ElementsAre((top / "saves").string()));
    disk.synced.clear();
    EXPECT_TRUE(disk.makeFolder(top.string()));
    EXPECT_THAT(disk.synced, testing::IsEmpty());
    disk.removeFolder(top.string());
}

TEST(Files, AReplacedFileOutlastsALossOfPower) {
    MemoryFileSystem disk;
    Files files(disk, "assets", "saves");
    ASSERT_TRUE(files.replace("values.xml", "first"));
    // This round replaces a file that exists; the loss must leave the second text and no draft in
    // the list.
    ASSERT_TRUE(files.replace("values.xml", "second"));
    disk.losePower();
    EXPECT_EQ(files.read("values.xml"), "second");
    EXPECT_THAT(files.list(), testing::ElementsAre("values.xml"));
}

}  // namespace
}  // namespace velor
