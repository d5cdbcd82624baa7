// The load test, short: it asserts what must hold under load, and leaves the figures to the benchmark.
#include <gmock/gmock.h>

#include "support/local_server.h"
#include "support/server_crowd.h"

namespace velor {
namespace {

using namespace std::chrono_literals;

TEST(Crowd, AnswersEveryPlayerOnAKeptConnectionAndStoresWhatItAcknowledged) {
    const LocalServer server;
    constexpr int kPlayers = 40;
    const CrowdResult result = runCrowd(portOf(server.plainUrl()), {.players = kPlayers, .length = 3s});
    EXPECT_EQ(result.errors, 0) << testing::PrintToString(result.firstErrors);
    EXPECT_EQ(result.playersWithAnUpload, kPlayers);
    EXPECT_EQ(result.firstUploadSeconds.size(), kPlayers) << "each player's first upload is timed";
    EXPECT_EQ(result.copiesNotAsAcknowledged, 0);
    // How many are answered in the time is the benchmark's to say; here each kind is asked and answered.
    for (std::size_t kind = 0; kind < kCrowdRequests; ++kind) {
        EXPECT_FALSE(result.seconds[kind].empty()) << kCrowdRequestNames[kind];
    }
}

TEST(Crowd, SlowClientsLeaveRoomForEveryoneElse) {
    const LocalServer server;
    const TrickleResult result = runTrickle(portOf(server.plainUrl()), {.connections = 60, .pause = 1s, .length = 5s});
    EXPECT_EQ(result.unansweredProbes, 0);
    EXPECT_GE(result.probeSeconds.size(), 5U);
}

}  // namespace
}  // namespace velor
