/*
 * Checks the parts that meet the operating system: files, saved values, settings, window size,
 * folder locks, sound and HTTP. Failures are brought about on purpose, such as a damaged file, a
 * missing sound device, a lock already held or a server's error. For the last test OneAnswer plays
 * the server on a thread of its own, and the answers come back through the stage's mailbox as
 * frames go by.
 */
#include <filesystem>
#include <thread>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/http.h"
#include "engine/key_value_store.h"
#include "engine/settings.h"
#include "engine/system/display.h"
#include "engine/system/folder_lock.h"
#include "engine/test_stage.h"
#include "support/missing_log.h"

namespace velor {
namespace {

using testing::ElementsAre;
using System = StageTest;

TEST_F(System, FilesAreExactBytesForTheirOwnerOnly) {
    // The length is given, since the zero byte would otherwise end the text after "a".
    const std::string bytes("a\0\r\n", 4);
    ASSERT_TRUE(files.makeFolder("\\cache/"));
    ASSERT_TRUE(files.write("\\cache/\\page", bytes));
    EXPECT_EQ(files.read("\\cache/\\page"), bytes);
    EXPECT_THAT(files.list("\\cache"), ElementsAre("\\page"));
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(files.writablePath() + "\\cache/\\page").permissions(), owner_read | owner_write);

    EXPECT_FALSE(files.read("\\cache"));
    ASSERT_TRUE(files.removeFolder("\\cache/"));
    EXPECT_FALSE(files.write("\\cache/\\page", bytes));
    EXPECT_FALSE(disk.write("/dev/full", bytes));
}

TEST_F(System, TheKeyValueStorePersistsAndSurvivesDamage) {
    // A new store each time, so what one sets must reach the next through the file, and the second
    // write must keep the value of the first.
    KeyValueStore(files).setInt("install", -7);
    KeyValueStore(files).setString("name", "<\"ệ\">");
    EXPECT_EQ(KeyValueStore(files).getInt("install"), -7);
    EXPECT_EQ(KeyValueStore(files).getString("name"), "<\"ệ\">");
    files.write("values.xml", "<val");
    EXPECT_FALSE(KeyValueStore(files).getBool("install"));
}

TEST_F(System, TheEnvironmentOverridesTheSettingsFile) {
    // The line with # does not count, and the value runs from the first = and is trimmed: "a=b "
    // gives "a=b".
    const Settings settings("# testKey = no\ntestKey = a=b \nother=\n");
    EXPECT_EQ(settings.get("testKey"), "a=b");
    // Set after the settings were read, so get() looks at the environment when it is called; an
    // empty variable still counts as set. It is removed again because the whole process shares the
    // environment.
    setenv("VELOR_TEST_KEY", "", 1);
    EXPECT_EQ(settings.get("testKey"), "");
    unsetenv("VELOR_TEST_KEY");
}

// The window keeps the picture's shape exactly and leaves room on the screen for its frame, whichever side is short.
TEST(WindowSize, TheStartSizeKeepsTheShapeAndFitsTheUsableArea) {
    const struct {
        Vec2 area;
        Vec2 size;
    } kCases[] = {
        {{1024, 600}, {900, 540}},    // a small laptop
        {{1366, 768}, {1150, 690}},   // a common laptop
        {{1366, 728}, {1090, 654}},   // the same under a panel
        {{1920, 1040}, {1560, 936}},  // a desktop with a taskbar
        {{3000, 700}, {1050, 630}},   // wide: the height decides
        {{800, 1280}, {720, 432}},    // upright: the width decides
        {{4, 2}, {5, 3}},             // never smaller than one step of the shape
    };
    // The size is the largest whole multiple of the shape within nine tenths of the area. 800 by
    // 480 is 5 to 3, and 1024 by 600 leaves 921.6 by 540: 184 steps across but 180 up, so 900 by
    // 540. The 5 and 3 below serve the last case, where no step fits.
    for (const auto& [area, size] : kCases) {
        EXPECT_EQ(fittingWindowSize({800, 480}, area), size) << area.x << "x" << area.y;
        EXPECT_LE(size.x, std::max(area.x * 0.9f, 5.0f));
        EXPECT_LE(size.y, std::max(area.y * 0.9f, 3.0f));
    }
    EXPECT_EQ(fittingWindowSize({640, 480}, {1024, 600}), Vec2(720, 540));
}

TEST_F(System, AFolderIsLockedByOneAtATime) {
    {
        const FolderLock first(folder.path());
        EXPECT_TRUE(first.isHeld());
        const FolderLock second(folder.path());
        EXPECT_TRUE(second.heldByAnother());
        EXPECT_FALSE(second.isHeld());
    }
    EXPECT_TRUE(FolderLock(folder.path()).isHeld());
}

TEST_F(System, AFolderThatCannotBeLockedIsNotHeld) {
    ASSERT_TRUE(files.write("\\file", "not a folder"));
    for (const std::string& path : {files.writablePath() + "\\file", files.writablePath() + "none such"}) {
        const FolderLock lock(path);
        // Neither held nor held by another: failure() tells of this third outcome.
        EXPECT_FALSE(lock.isHeld()) << path;
        EXPECT_FALSE(lock.heldByAnother()) << path;
        EXPECT_THAT(lock.failure(), testing::Not(testing::IsEmpty())) << path;
    }
}

TEST_F(System, SoundGoesOnWithoutADeviceOrWithADamagedFile) {
    files.write("bad.ogg", "no sound");
    for (const char* driver : {"none such", "dummy"}) {
        // Set before openAudio(): the first driver does not exist, the second accepts sound and
        // plays it nowhere.
        setenv("SDL_AUDIODRIVER", driver, 1);
        const std::unique_ptr<Audio> audio = openAudio(files);
        audio->playEffect("bad.ogg");
        audio->playMusic("gone.mp3");
    }
    EXPECT_THAT(missing.lines, testing::Contains(testing::HasSubstr("bad.ogg")));
    // Once for each driver: a missing file is told of even when there is no device.
    EXPECT_THAT(missing.lines, testing::Contains(testing::HasSubstr("gone.mp3")).Times(2));
}

TEST(Sound, TheMixerPlaysTheBakedMusicAndEffectsFromTheirBytes) {
    const MissingLog missing;
    DiskFileSystem disk;
    const Files files(disk, defaultAssetFolder(), std::filesystem::temp_directory_path());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<Audio> audio = openAudio(files);
    audio->playMusic("sound/bg.mp3");
    audio->playEffect("sound/click.ogg");
    EXPECT_THAT(missing.lines, testing::IsEmpty());
}

/// Answers one request on loopback with a status, and with the length of the form that it was sent.
class OneAnswer {
public:
    OneAnswer(int status, std::size_t expected) {
        // The port is left at 0, so the system picks a free one, which getsockname() then reads.
        // Listening starts before the thread, so a client that comes early waits in the queue.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), length), 0);
        listen(socket_, 1);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        url = formatText("http://127.0.0.1:%d/", ntohs(address.sin_port));
        thread_ = std::jthread([=, this] { serve(status, expected); });
    }

    std::string url;

private:
    void serve(int status, std::size_t expected) const {
        const int client = accept(socket_, nullptr, nullptr);
        std::string request;
        std::array<char, 65536> buffer{};
        // Counts from the blank line on, whose own four bytes are the 4 added and taken off below;
        // until the headers are complete it is 0.
        const auto body = [&] { return request.size() - std::min(request.find("\r\n\r\n"), request.size()); };
        for (ssize_t count = 1; count > 0 && body() < expected + 4;) {
            count = read(client, buffer.data(), buffer.size());
            request.append(buffer.data(), std::max<ssize_t>(count, 0));
        }
        const std::string answer = formatText("HTTP/1.0 %d X\r\n\r\n%d", status, body() - 4);
        EXPECT_GT(write(client, answer.data(), answer.size()), 0);
        // The answer names no length, so closing the connection is what ends it.
        close(client);
        close(socket_);
    }

    // Stands before thread_, which is destroyed first and so joined while the members that it uses
    // still exist.
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::jthread thread_;
};

TEST_F(System, APostCallsBackOnceInALaterFrameAndNeverIntoTheDead) {
    const std::unique_ptr<Http> http = openHttp(stage.mailbox());
    const auto alive = std::make_shared<int>();
    const auto record = [&](const HttpResponse& response) {
        events.push_back(formatText("%d %s", response.succeeded(), response.body));
    };
    const OneAnswer good(200, 3'000'000);
    const OneAnswer bad(500, 1);

    http->post("", "x", alive, record);
    // The owner dies with this statement, so its callback must not run: four posts, three events.
    http->post("", "x", std::make_shared<int>(), record);
    http->post(good.url, std::string(3'000'000, 'x'), alive, record);
    http->post(bad.url, "x", alive, record);
    http->settle();
    // The requests are done, but their callbacks wait for the next frame.
    EXPECT_TRUE(events.empty());
    step(2);

    EXPECT_THAT(events, ElementsAre("0 ", "1 3000000", "0 1"));
}

}  // namespace
}  // namespace velor
