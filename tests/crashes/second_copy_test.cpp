/*
 * Runs the real program in child processes and checks that a saves folder serves one running game
 * at a time. A second copy must fail with a message in its log and leave the half-written file of
 * the first alone; once the first has been killed, a third may tidy it away. The processes are
 * watched through their exit status, log and files, so the test polls for each change.
 */
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/temporary_folder.h"
#include "engine/files.h"
#include "save/file_names.h"

namespace velor {
namespace {

bool soon(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

/// The program `velor` itself, with no display and no server. It is killed when this goes.
class RunningGame {
public:
    explicit RunningGame(const std::string& saves) : process_(fork()) {
        if (process_ != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(creat(logPath().c_str(), S_IRUSR | S_IWUSR), STDERR_FILENO);
        setenv("VELOR_SAVES", saves.c_str(), 1);
        setenv("VELOR_SERVER_URL", "", 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl((programFolder() + "velor").c_str(), "velor", nullptr);
        // Reached only when execl fails. The status of success keeps hasFailed false, so a program
        // that could not start is not taken for one that refused to.
        _exit(EXIT_SUCCESS);
    }
    ~RunningGame() {
        if (hasEnded()) return;
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }

    // Once the child has been reaped, waitpid returns -1, so this stays true and status_ keeps its
    // value.
    bool hasEnded() { return waitpid(process_, &status_, WNOHANG) != 0; }
    bool hasFailed() const { return WIFEXITED(status_) && WEXITSTATUS(status_) == EXIT_FAILURE; }
    std::string log() const { return DiskFileSystem().read(logPath()).value_or(""); }

private:
    std::string logPath() const { return folder_.path() + "/log"; }

    // Declared before process_, because the child needs the log's folder right after the fork.
    TemporaryFolder folder_;
    pid_t process_;
    int status_ = 0;
};

TEST(SecondCopy, SaysSoAndTouchesNothingUntilTheFirstHasDied) {
    const TemporaryFolder saves;
    DiskFileSystem disk;
    Files files(disk, "", saves.path());
    // What a game has on the disk in the middle of a save, and a starting one would tidy away.
    const std::string unfinished = save_file::bag(1) + ".new";
    {
        RunningGame first(saves.path());
        ASSERT_TRUE(soon([&] { return files.exists(save_file::kConfig); })) << first.log();
        // Written only after the first game has started, since its own start would tidy the file
        // away.
        files.write(unfinished, "half");

        RunningGame second(saves.path());
        ASSERT_TRUE(soon([&] { return second.hasEnded(); }));
        EXPECT_TRUE(second.hasFailed());
        EXPECT_THAT(second.log(), testing::HasSubstr("already running on the saves in " + saves.path()));
        EXPECT_TRUE(files.exists(unfinished));
        EXPECT_FALSE(first.hasEnded());
    }
    RunningGame third(saves.path());
    EXPECT_TRUE(soon([&] { return !files.exists(unfinished); })) << third.log();
}

}  // namespace
}  // namespace velor
