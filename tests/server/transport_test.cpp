#include <latch>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/http.h"
#include "engine/log.h"
#include "engine/mailbox.h"
#include "server/http_request.h"
#include "support/game_post.h"
#include "support/local_server.h"
#include "support/process_memory.h"
#include "support/sample_requests.h"
#include "support/server_crowd.h"

namespace velor {
namespace {

using testing::HasSubstr;
using namespace std::chrono_literals;

class Transport : public testing::Test, protected LocalServer {
protected:
    HttpResponse post(const std::string& base,
                      const SampleRequest& request = SampleRequest(&CaseProcess::checkDate, 0)) {
        return postAsTheGame(base, authorities, request);
    }

    std::string authorities = LocalServer::authorities();
    std::string log;
    LogCapture capture{[this](std::string_view line, bool) { log += line; }};
};

TEST_F(Transport, SendsInTheClearOnlyToLoopback) {
    EXPECT_THAT(post(url()).body, HasSubstr("2099"));

    // Each of these would reach the server above, or a file, if it were let through.
    const std::string portAndPath = url().substr(url().rfind(':'));
    for (const std::string& base : {"http://0.0.0.0" + portAndPath, "http://127.0.0.1@0.0.0.0" + portAndPath,
                                    "127.0.0.1" + portAndPath, "file://" + folder.path() + "/"}) {
        log.clear();
        EXPECT_EQ(post(base).status, 0) << base;
        EXPECT_THAT(log, HasSubstr("request refused")) << base;
    }
}

TEST_F(Transport, GivesUpOnAHugeAnswer) {
    const std::string huge(33 << 20, 'x');
    server::GameService talkative({.database = *database, .clock = clock, .shareText = huge});
    const server::Listener loud(talkative, {});
    EXPECT_EQ(post(loud.url(), SampleRequest(&CaseProcess::checkFbOk, 1)).status, 0);
    EXPECT_THAT(post(url(), SampleRequest(&CaseProcess::checkFbOk, 1)).body, HasSubstr("shared"));
}

TEST_F(Transport, GivesUpOnASilentServerAfterFifteenSeconds) {
    // It takes connections, and never says a word.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(silent, 4), 0);
    ASSERT_EQ(getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(post(formatText("http://127.0.0.1:%d/QZ/", ntohs(address.sin_port))).status, 0);
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    EXPECT_GT(waited.count(), 14.5);
    EXPECT_LT(waited.count(), 17);
    close(silent);
}

/// A client that writes bytes of its own choosing, as a careless or hostile one would.
class RawClient {
public:
    /// A receive buffer so small that the system holds next to nothing of an answer that is not read.
    static constexpr int kSmallWindow = 4096;

    explicit RawClient(const std::string& url, int window = 0) : socket_(connectTo(portOf(url), window)) {}
    ~RawClient() { ::close(socket_); }

    /// Sends until the server stops taking, or closes.
    void pushAsFarAsTaken(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

    void stopSending() { shutdown(socket_, SHUT_WR); }

    /// Everything until the server closes, or the wait runs out.
    std::string receiveAll() { return send("", std::string(1, '\0')); }

    /// The first `count` bytes that come, or fewer.
    std::string receiveSome(std::size_t count) {
        std::string received(count, '\0');
        const ssize_t got = recv(socket_, received.data(), count, MSG_WAITALL);
        received.resize(static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        return received;
    }

    /// Sends, and waits for nothing.
    void push(std::string_view bytes) {
        ASSERT_EQ(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL), bytes.size());
    }

    /// Whether the server has closed the connection, or reset it.
    bool isClosed() const {
        char byte = 0;
        const ssize_t count = recv(socket_, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
        return count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

    /// What has come by the time that `ending` has, or the server has closed, or the wait has run out.
    std::string send(std::string_view bytes, std::string_view ending = "}") {
        if (!bytes.empty() && ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0) return "";
        std::string received;
        char chunk[4096];
        while (received.find(ending) == std::string::npos) {
            const ssize_t count = recv(socket_, chunk, sizeof chunk, 0);
            if (count <= 0) break;
            received.append(chunk, static_cast<std::size_t>(count));
        }
        return received;
    }

private:
    static int connectTo(int port, int window) {
        if (window == 0) return openLoopbackConnection(port);
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return socket;
    }

    int socket_;
};

std::string rawRequest(std::string_view name, std::string_view body, std::string_view extraLines = "") {
    return formatText("POST /QZ/KORVAX/%s.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: %d\r\n%s\r\n%s", name,
                      body.size(), extraLines, body);
}

const SampleRequest kDate(&CaseProcess::checkDate, 0);

constexpr const char* kPassword = "secret1";

/// The game's request that makes the account.
SampleRequest enrolment(const std::string& user) {
    return SampleRequest(&CaseProcess::createAccount, 1, user, kPassword, kPassword);
}

/// The game's request that signs in to it.
SampleRequest signInAs(const std::string& user) {
    return SampleRequest(&CaseProcess::createAccount, 0, user, kPassword, "");
}

TEST_F(Transport, AnswersRequestsThatComeTogetherInTheirOrderOnOneConnection) {
    RawClient client(listener.url());
    const SampleRequest share(&CaseProcess::checkFbOk, 1);
    const std::string both =
        client.send(rawRequest(kDate.name, kDate.body) + rawRequest(share.name, share.body), "shared");
    EXPECT_LT(both.find("2099"), both.find("shared"));

    // Told that the body is on its way only when it asks.
    const std::string waiting = rawRequest(kDate.name, kDate.body, "Expect: 100-continue\r\n");
    const std::size_t head = waiting.find("\r\n\r\n") + 4;
    EXPECT_EQ(client.send(waiting.substr(0, head), "\r\n\r\n"), "HTTP/1.1 100 Continue\r\n\r\n");
    EXPECT_THAT(client.send(waiting.substr(head)), HasSubstr("2099"));
    EXPECT_THAT(client.send(rawRequest(kDate.name, kDate.body)), HasSubstr("2099"));
}

TEST_F(Transport, RefusesWhatTheGameNeverSends) {
    const std::pair<std::string, std::string> refusals[] = {
        {rawRequest("Unknown", kDate.body), "HTTP/1.1 404"},
        {"GET /QZ/KORVAX/checkGameVer.php HTTP/1.1\r\n\r\n", "HTTP/1.1 404"},
        {rawRequest(kDate.name, kDate.body, "Content-Type: multipart/form-data; boundary=x\r\n"), "HTTP/1.1 400"},
    };
    for (const auto& [request, status] : refusals) {
        RawClient client(listener.url());
        EXPECT_THAT(client.send(request, "\r\n\r\n"), testing::StartsWith(status)) << request;
        EXPECT_THAT(client.send(rawRequest(kDate.name, kDate.body)), HasSubstr("2099")) << "kept after " << request;
    }

    // After these the connection ends.
    const std::string endings[] = {
        "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n",
        std::string(20'000, 'x'),
        rawRequest(kDate.name, kDate.body, "Connection: close\r\n"),
        "POST /QZ/KORVAX/checkGameVer.php HTTP/1.0\r\nContent-Length: 0\r\n\r\n",
    };
    for (const std::string& request : endings) {
        RawClient client(listener.url());
        EXPECT_THAT(client.send(request, "\r\n\r\n"), testing::StartsWith("HTTP/1.1 ")) << request.substr(0, 40);
        EXPECT_EQ(client.send(rawRequest(kDate.name, kDate.body)), "") << request.substr(0, 40);
    }
}

TEST_F(Transport, KeepsNoHeaderThatAnotherReaderWouldSplitOtherwise) {
    // Each would be two requests, or one, to a reader that ends lines differently: only a 400 and the end follow.
    const std::string smuggled = rawRequest(kDate.name, kDate.body, "X-A: 1\n") + rawRequest(kDate.name, kDate.body);
    for (const std::string& request : {smuggled, rawRequest(kDate.name, kDate.body, "X-A: 1\rX-B: 2\r\n"),
                                       rawRequest(kDate.name, kDate.body, std::string("X-A: 1\0 2\r\n", 11))}) {
        RawClient client(listener.url());
        client.push(request);
        const std::string answers = client.send("", "\r\n\r\n");
        EXPECT_THAT(answers, testing::StartsWith("HTTP/1.1 400")) << testing::PrintToString(request);
        EXPECT_EQ(client.send(rawRequest(kDate.name, kDate.body)), "") << testing::PrintToString(request);
    }

    for (const std::string_view asked :
         {"Connection: close, keep-alive\r\n", "Connection: keep-alive\r\nConnection: close\r\n"}) {
        RawClient client(listener.url());
        EXPECT_THAT(client.send(rawRequest(kDate.name, kDate.body, asked)), HasSubstr("Connection: close")) << asked;
        EXPECT_EQ(client.send(rawRequest(kDate.name, kDate.body)), "") << asked;
    }
}

TEST_F(Transport, AnswersEveryRequestSentBeforeTheClientStoppedSending) {
    RawClient client(listener.url());
    constexpr int kRequests = 3;
    std::string requests;
    for (int i = 0; i < kRequests; ++i) requests += rawRequest(kDate.name, kDate.body);
    client.push(requests);
    client.stopSending();
    const std::string answers = client.receiveAll();
    int answered = 0;
    for (std::size_t at = answers.find("HTTP/1.1 200"); at != std::string::npos;
         at = answers.find("HTTP/1.1 200", at + 1))
        ++answered;
    EXPECT_EQ(answered, kRequests);
}

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST_F(Transport, AnswersManyRequestsThatComeTogetherUpToItsShare) {
    constexpr std::size_t kBytes = 4 << 20;
    const std::string one = rawRequest(kDate.name, kDate.body);
    const std::size_t count = kBytes / one.size();
    std::string requests;
    requests.reserve(count * one.size());
    for (std::size_t i = 0; i < count; ++i) requests += one;

    RawClient client(listener.url());
    std::thread sender([&] { client.pushAsFarAsTaken(requests); });
    const std::string answers = client.receiveAll();
    sender.join();
    std::size_t answered = 0;
    for (std::size_t at = answers.find("2099"); at != std::string::npos; at = answers.find("2099", at + 1)) ++answered;
    // As many as a connection may ask; the server has read the rest, and closes.
    EXPECT_EQ(answered, std::min<std::size_t>(count, server::kRequestsPerConnection));
}

TEST_F(Transport, ReadsOthersWhileLargeBodiesHoldMostOfTheBudget) {
    constexpr std::size_t kBudget = 8 << 20;
    const server::Listener tight(service, {}, {.bufferedBytes = kBudget, .requestTime = 2s});
    // Between them they would hold more than the budget, with bodies that they never end.
    constexpr int kHogs = 3;
    const std::string unended =
        formatText("POST /QZ/KORVAX/%s.php HTTP/1.1\r\nContent-Length: %d\r\n\r\n", kDate.name, server::kLargestBody) +
        std::string(server::kLargestBody - (16 << 10), 'x');
    std::vector<std::unique_ptr<RawClient>> hogs;
    std::vector<std::thread> pushes;
    for (int i = 0; i < kHogs; ++i) {
        hogs.push_back(std::make_unique<RawClient>(tight.url()));
        pushes.emplace_back([&hog = *hogs.back(), &unended] { hog.pushAsFarAsTaken(unended); });
    }
    std::this_thread::sleep_for(500ms);  // for the server to read what it takes of them

    RawClient other(tight.url());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(other.send(rawRequest(kDate.name, kDate.body)), HasSubstr("2099"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_FALSE(hogs.front()->isClosed()) << "answered only once a hog was let go";
    for (std::thread& push : pushes) push.join();
}

TEST_F(Transport, CountsAnswersThatAreNotTakenInTheBudget) {
    constexpr std::size_t kAnswer = 2 << 20;
    constexpr std::size_t kBudget = 16 << 20;
    const std::string large(kAnswer, 'x');
    server::GameService talkative({.database = *database, .clock = clock, .shareText = large});
    const server::Listener tight(talkative, {}, {.bufferedBytes = kBudget});
    // As the server's own main has it, so that what is let go of goes back to the system.
    mallopt(M_MMAP_THRESHOLD, kAnswer / 2);
    const double before = residentMegabytes();
    forgetPeak();
    const SampleRequest share(&CaseProcess::checkFbOk, 1);
    constexpr int kReaders = 20;
    std::vector<std::unique_ptr<RawClient>> readers;
    for (int i = 0; i < kReaders; ++i) {
        readers.push_back(std::make_unique<RawClient>(tight.url(), RawClient::kSmallWindow));
        readers.back()->push(rawRequest(share.name, share.body));
    }
    std::this_thread::sleep_for(500ms);  // for every answer to have been made
    // Also while they are made: a large answer is counted before it is, and is made with no copy on the way.
    EXPECT_LT(peakMegabytes() - before, static_cast<double>(kBudget + kAnswer) / (1 << 20));

    int whole = 0;
    int refused = 0;
    for (const auto& reader : readers) {
        const std::string status = reader->receiveSome(12);
        whole += status == "HTTP/1.1 200";
        refused += status == "HTTP/1.1 503";
    }
    EXPECT_LE(whole, static_cast<int>(kBudget / kAnswer));
    EXPECT_EQ(whole + refused, kReaders);
    RawClient other(tight.url());
    EXPECT_THAT(other.send(rawRequest(kDate.name, kDate.body)), HasSubstr("2099"));
}

TEST_F(Transport, BelievesTheAddressThatAFrontEndNamesOnlyFromThatFrontEnd) {
    const auto signInFrom = [](RawClient& client, std::string_view address, int attempt) {
        const SampleRequest wrong = signInAs(formatText("nobody%d", attempt));
        return client.send(rawRequest(wrong.name, wrong.body, formatText("X-Real-IP: %s\r\n", address)));
    };
    const std::pair<std::string, bool> fronts[] = {{"127.0.0.1", true}, {"192.0.2.1", false}, {"", false}};
    int attempt = 0;
    for (const auto& [front, isBelieved] : fronts) {
        // Each with accounts and addresses of its own.
        server::GameService own({.database = *database, .clock = clock});
        const server::Listener listener(own, {.frontEnd = front});
        RawClient client(listener.url());
        for (int i = 0; i < server::kFailuresInARow; ++i) signInFrom(client, "198.51.100.7", ++attempt);
        EXPECT_THAT(signInFrom(client, "198.51.100.7", ++attempt), HasSubstr("Too many")) << front;
        EXPECT_THAT(signInFrom(client, "198.51.100.8", ++attempt), HasSubstr(isBelieved ? "Wrong" : "Too many"))
            << "another player behind " << front;
    }
}

TEST_F(Transport, RefusesWithA503WhatCannotBeAnsweredInTime) {
    const auto registrations = [this](const server::Limits& limits) {
        // With the password hashes of a real server, which keep its threads busy.
        server::GameService slow({.database = *database, .clock = clock, .cheapHashes = false});
        const server::Listener listener(slow, {}, limits);
        constexpr int kClients = 40;
        std::vector<std::thread> clients;
        std::atomic<int> answered = 0;
        for (int i = 0; i < kClients; ++i) {
            clients.emplace_back([&, i] {
                KeptConnection connection(portOf(listener.url()));
                const std::string user = formatText("player%d", i);
                const SampleRequest request = enrolment(user);
                if (const auto reply = connection.post(request.name, request.body))
                    answered += reply->find("accid") != std::string::npos;
            });
        }
        for (std::thread& client : clients) client.join();
        std::int64_t made = 0;
        database->transact([&](server::Database::Transaction& store) {
            made = store.number("SELECT count(*) FROM accounts");
            store.run("DELETE FROM accounts");
        });
        return std::pair{answered.load(), made};
    };
    const std::pair<const char*, server::Limits> cases[] = {
        {"a short line", {.waitingRequests = 2}},
        {"a short wait", {.requestTime = 100ms}},
    };
    for (const auto& [why, limits] : cases) {
        const auto [answered, made] = registrations(limits);
        EXPECT_GT(answered, 0) << why;
        EXPECT_LT(answered, 40) << why;
        EXPECT_EQ(made, answered) << why << ": a refused one made no account";
    }
}

TEST_F(Transport, ASignInThatMatchedLatelyWaitsForNoHash) {
    server::GameService slow({.database = *database, .clock = clock, .cheapHashes = false});
    // Behind a front end, so that each newcomer comes from an address of its own and hashes its password.
    const server::Listener listener(slow, {.frontEnd = "127.0.0.1"});
    const int port = portOf(listener.url());
    const SampleRequest signIn = signInAs("player0");
    KeptConnection player(port);
    const SampleRequest enrol = enrolment("player0");
    ASSERT_TRUE(player.post(enrol.name, enrol.body));
    ASSERT_TRUE(player.post(signIn.name, signIn.body));

    // Hashing them all takes far longer than a busy machine keeps a thread from running: a sign-in that waited behind
    // them would see nearly all of them through, one that waits for none only those of its own moment.
    constexpr int kNewcomers = 60;
    std::latch ready(kNewcomers + 1);
    std::atomic<int> sent = 0;
    std::atomic<int> enrolled = 0;
    std::vector<std::thread> newcomers;
    for (int i = 1; i <= kNewcomers; ++i) {
        newcomers.emplace_back([&, i] {
            const SampleRequest request = enrolment(formatText("player%d", i));
            RawClient client(listener.url());
            ready.arrive_and_wait();  // all at once, and none while the others are still being started
            client.push(rawRequest(request.name, request.body, formatText("X-Real-IP: 198.51.100.%d\r\n", i)));
            ++sent;
            enrolled += client.send("").find("accid") != std::string::npos;
        });
    }
    ready.arrive_and_wait();
    while (sent < kNewcomers) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(20ms);  // for them to wait in line
    const int before = enrolled;
    EXPECT_THAT(player.post(signIn.name, signIn.body).value_or(""), HasSubstr("accid"));
    EXPECT_LT(enrolled - before, kNewcomers / 2) << "the sign-in waited behind the hashes of new accounts";
    for (std::thread& newcomer : newcomers) newcomer.join();
    EXPECT_EQ(enrolled, kNewcomers) << "each had an address of its own";
}

TEST_F(Transport, AFloodOfRegistrationsFromOneAddressHoldsUpNoSignIn) {
    server::GameService slow({.database = *database, .clock = clock, .cheapHashes = false});
    const server::Listener listener(slow, {});
    const int port = portOf(listener.url());
    const SampleRequest enrol = enrolment("player0");
    ASSERT_TRUE(KeptConnection(port).post(enrol.name, enrol.body));
    // So that each sign-in hashes the password again.
    const auto signIn = [&] {
        clock.advance(server::kRememberedSeconds);
        const SampleRequest request = signInAs("player0");
        const auto start = std::chrono::steady_clock::now();
        const std::string reply = KeptConnection(port).post(request.name, request.body).value_or("");
        EXPECT_THAT(reply, HasSubstr("accid"));
        return std::chrono::steady_clock::now() - start;
    };
    const auto alone = signIn();

    constexpr int kNewcomers = 200;
    std::atomic<int> refused = 0;
    std::vector<std::thread> newcomers;
    for (int i = 1; i <= kNewcomers; ++i) {
        newcomers.emplace_back([&, i] {
            const SampleRequest request = enrolment(formatText("player%d", i));
            const std::string reply = KeptConnection(port).post(request.name, request.body).value_or("");
            refused += reply.find(server::message::kManyRegistrations.english) != std::string::npos;
        });
    }
    std::this_thread::sleep_for(20ms);  // for them to wait in line
    const auto meanwhile = signIn();
    for (std::thread& newcomer : newcomers) newcomer.join();
    // Hashed in turn, they would hold it up for as long as dozens of sign-ins.
    EXPECT_LT(meanwhile, alone * 8);
    EXPECT_GT(refused, kNewcomers / 2);
}

TEST_F(Transport, WaitsWithoutSpinningWhileItHasNoDescriptorForAConnection) {
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit before = limit;
    limit.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    std::vector<int> taken;
    for (int spare = 0; (spare = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken.push_back(spare);
    ASSERT_FALSE(taken.empty());
    ::close(taken.back());
    taken.pop_back();
    RawClient waiting(listener.url());  // takes the last descriptor, so the server has none to accept it with

    const double start = processorSeconds();
    std::this_thread::sleep_for(500ms);
    EXPECT_LT(processorSeconds() - start, 0.1);

    for (const int spare : taken) ::close(spare);
    setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_THAT(waiting.send(rawRequest(kDate.name, kDate.body)), HasSubstr("2099")) << "taken in once it can be";
}

}  // namespace
}  // namespace velor
