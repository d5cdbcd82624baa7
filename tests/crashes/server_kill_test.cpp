// The server, in a process of its own, is killed again and again while players upload. Each time it comes back, every
// copy that it acknowledged is there.
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/temporary_folder.h"
#include "engine/files.h"
#include "support/server_crowd.h"

namespace velor {
namespace {

using namespace std::chrono_literals;

/// The program `velor-server` on the file, listening on the port or on any free one. It is killed when this goes.
class RunningServer {
public:
    RunningServer(const std::string& data, int port) {
        int output[2];
        if (pipe(output) != 0) return;
        process_ = fork();
        if (process_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(output[1], STDOUT_FILENO);
            const std::string program = programFolder() + "velor-server";
            const std::string portText = std::to_string(port);
            execl(program.c_str(), "velor-server", "--data", data.c_str(), "--port", portText.c_str(), nullptr);
            _exit(EXIT_FAILURE);
        }
        ::close(output[1]);
        // It prints its address once it listens.
        std::string url;
        char byte = 0;
        while (read(output[0], &byte, 1) == 1 && byte != '\n') url += byte;
        ::close(output[0]);
        port_ = portOf(url);
    }
    ~RunningServer() {
        if (process_ <= 0) return;
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;

    int port() const { return port_; }

private:
    pid_t process_ = -1;
    int port_ = 0;
};

TEST(ServerKill, LosesNoAcknowledgedUpload) {
    constexpr int kPlayers = 20;
    constexpr int kKills = 6;
    const TemporaryFolder folder;
    const std::string data = folder.path() + "/velor.db";
    auto server = std::make_unique<RunningServer>(data, 0);
    const int port = server->port();
    ASSERT_GT(port, 0);

    int restarts = 0;
    const CrowdResult result = runCrowd(port, {.players = kPlayers, .length = 4s, .meanwhile = [&] {
                                                   for (int kill = 0; kill < kKills; ++kill) {
                                                       std::this_thread::sleep_for(500ms);
                                                       server.reset();
                                                       server = std::make_unique<RunningServer>(data, port);
                                                       restarts += server->port() == port;
                                                   }
                                               }});
    ASSERT_EQ(restarts, kKills) << "the server came back on its port each time";
    EXPECT_EQ(result.playersWithAnUpload, kPlayers) << testing::PrintToString(result.firstErrors);
    // More than one each, so that kills fell between acknowledged uploads; how many more depends on the machine.
    EXPECT_GT(result.acknowledgedUploads, kPlayers);
    EXPECT_EQ(result.copiesNotAsAcknowledged, 0);
}

}  // namespace
}  // namespace velor
