// The front end that a public server stands behind, before the real server on loopback. Other loopback addresses
// (127.0.0.2 and on) stand for other players.
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/http.h"
#include "engine/log.h"
#include "engine/mailbox.h"
#include "server/sign_ins.h"
#include "support/front_end.h"
#include "support/game_post.h"
#include "support/local_server.h"
#include "support/sample_requests.h"

namespace velor {
namespace {

using testing::HasSubstr;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Passed with each connection made by hand in these tests, so the plain, idle and TLS cases wait
// alike.
constexpr int kPatience = 5000;

/// The body of the answer to one request sent over a new connection from `source`, or "" if none came.
std::string askFrom(const std::string& source, int port, const SampleRequest& request) {
    const int socket = connectFrom(source, port, kPatience);
    if (socket < 0) return "";
    // Connection: close makes the far side end the connection after its answer, which is what ends
    // the reading loop below.
    const std::string message = formatText(
        "POST /QZ/KORVAX/%s.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: %d\r\nConnection: close\r\n\r\n%s",
        request.name, request.body.size(), request.body);
    std::string answer;
    // A send that fails or goes out in part leaves the answer empty. MSG_NOSIGNAL turns a
    // connection already closed by the peer into an error here, where SIGPIPE would end the whole
    // test run.
    if (send(socket, message.data(), message.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(message.size())) {
        char chunk[4096];
        // Both the end of the stream (0) and an error (-1) stop the loop, and what had arrived by
        // then is returned. The text begins with the status line and headers, so callers search it
        // for a substring.
        for (ssize_t count = 0; (count = recv(socket, chunk, sizeof chunk, 0)) > 0;) answer.append(chunk, count);
    }
    ::close(socket);
    return answer;
}

class Front : public testing::Test {
protected:
    /// Through the game's own client.
    static HttpResponse post(const std::string& base, const std::string& authorities,
                             const SampleRequest& request = SampleRequest(&CaseProcess::checkDate, 0)) {
        return postAsTheGame(base, authorities, request);
    }

    LocalServer server;
    std::string log;
    // The callback appends to log, so log has to be declared before it and is destroyed after it.
    LogCapture capture{[this](std::string_view line, bool) { log += line; }};
};

TEST_F(Front, ServesTheGameOverHttpsOnlyWithATrustedCertificateForThatHost) {
    const FrontEnd front(server.listener.url(), {.speaksTls = true});
    ASSERT_THAT(front.url(), testing::StartsWith("https://"));

    // Without the front end's authorities no HTTP answer comes at all, hence status 0. The log
    // then shows that the certificate was the reason and not, say, a refused connection.
    EXPECT_EQ(post(front.url(), "").status, 0);
    EXPECT_THAT(log, HasSubstr("certificate"));

    EXPECT_THAT(post(front.url(), front.authorities(),
                     SampleRequest(&CaseProcess::createAccount, 1, "player1", "secret1", "secret1"))
                    .body,
                HasSubstr(R"("accid":1)"));

    // The first refusal already logged the word "certificate", which would satisfy the last check
    // by itself.
    log.clear();
    EXPECT_EQ(post(formatText("https://localhost:%d/QZ/", front.port()), front.authorities()).status, 0);
    EXPECT_THAT(log, HasSubstr("certificate")) << "the same front end, under a name that its certificate lacks";
}

TEST_F(Front, TellsTheServerWhichPlayerEachRequestComesFrom) {
    server::GameService service({.database = *server.database, .clock = server.clock});
    // This listener is told which address its front end connects from. The fixture's own listener
    // is not used here, but its database and clock are.
    const server::Listener trusting(service, {.frontEnd = "127.0.0.1"});
    const FrontEnd front(trusting.url());
    int attempt = 0;
    const auto signIn = [&](const std::string& source) {
        // A new user name for each attempt keeps every account at one failure, so only the count
        // kept for the address can reach the limit.
        const SampleRequest wrong(&CaseProcess::createAccount, 0, formatText("nobody%d", ++attempt), "secret1", "");
        return askFrom(source, front.port(), wrong);
    };
    for (int i = 0; i < server::kFailuresInARow; ++i) signIn("127.0.0.2");
    EXPECT_THAT(signIn("127.0.0.2"), HasSubstr("Too many"));
    // If the server took the front end's own address for the player's, both sources would share
    // one count and this answer would be "Too many" as well.
    EXPECT_THAT(signIn("127.0.0.3"), HasSubstr("Wrong")) << "another player, whose guesses are counted apart";
}

/// Raises this process's limit of descriptors as far as it may go.
void allowDescriptors(rlim_t wanted) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // The soft limit is never lowered and never passes the hard one: with 1024 now, 4096 allowed
    // and 2200 wanted it becomes 2200, and with 2000 allowed it becomes 2000.
    limit.rlim_cur = std::min(limit.rlim_max, std::max(limit.rlim_cur, wanted));
    setrlimit(RLIMIT_NOFILE, &limit);
}

TEST_F(Front, AnswersOthersWhileOneAddressHoldsThousandsOfIdleConnections) {
    constexpr int kIdle = 2000;
    allowDescriptors(kIdle + 200);
    const FrontEnd front(server.listener.url());
    std::vector<int> idle;
    for (int i = 0; i < kIdle; ++i) {
        if (const int socket = connectFrom("127.0.0.2", front.port(), kPatience); socket >= 0) idle.push_back(socket);
    }
    // A connection that could not be opened is left out of the list, so a shortage of descriptors
    // shows up here.
    EXPECT_EQ(idle.size(), kIdle);

    const auto start = Clock::now();
    EXPECT_THAT(askFrom("127.0.0.3", front.port(), SampleRequest(&CaseProcess::checkDate, 0)), HasSubstr("2099"));
    EXPECT_LT(Clock::now() - start, 1s);
    // They are closed after the measurement, since the front end must hold them while it answers
    // the other address.
    for (const int socket : idle) ::close(socket);
}

TEST_F(Front, AnswersOverTlsWhileCostlyGreetingsArrive) {
    const FrontEnd front(server.listener.url(), {.speaksTls = true});
    const std::string greeting = expensiveGreeting();
    ASSERT_FALSE(greeting.empty());

    // Twelve a second, each sent as it was recorded.
    constexpr int kGreetings = 36;
    // Whole milliseconds, so 83 a turn; 36 turns last about three seconds, longer than the eight
    // pauses of 250 ms below.
    constexpr auto kBetween = 1000ms / 12;
    std::atomic<bool> isDone = false;
    // Written by the thread alone and read after join, so it needs no lock, unlike the flag that
    // both threads use meanwhile.
    std::vector<double> refusals;
    std::thread attacker([&] {
        for (int i = 0; i < kGreetings && !isDone; ++i) {
            const auto sent = Clock::now();
            if (const int socket = connectFrom("127.0.0.2", front.port(), kPatience); socket >= 0) {
                send(socket, greeting.data(), greeting.size(), MSG_NOSIGNAL);
                char answer[512];
                recv(socket, answer, sizeof answer, 0);
                refusals.push_back(std::chrono::duration<double>(Clock::now() - sent).count());
                ::close(socket);
            }
            // Counted from the start of the turn, so the time spent waiting for the answer does
            // not slow the pace.
            std::this_thread::sleep_until(sent + kBetween);
        }
    });
    double slowest = 0;
    for (int i = 0; i < 8; ++i) {
        const auto start = Clock::now();
        // An ASSERT here would return while the thread is still joinable, and its destructor would
        // then end the program.
        EXPECT_THAT(post(front.url(), front.authorities()).body, HasSubstr("2099"));
        slowest = std::max(slowest, std::chrono::duration<double>(Clock::now() - start).count());
        std::this_thread::sleep_for(250ms);
    }
    isDone = true;
    attacker.join();
    EXPECT_LT(slowest, 1.0);
    // With no entries, max_element would give the end iterator, which must not be dereferenced.
    ASSERT_FALSE(refusals.empty());
    // Each is turned away rather than worked through; how fast is the benchmark's to say.
    EXPECT_LT(*std::ranges::max_element(refusals), 1.0) << "a greeting of that group is refused";
}

}  // namespace
}  // namespace velor
