#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/http.h"
#include "engine/log.h"
#include "engine/mailbox.h"
#include "support/local_server.h"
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
        Mailbox mailbox;
        HttpResponse result{-1, ""};
        const auto receiver = std::make_shared<int>();
        const std::unique_ptr<Http> http = openHttp(mailbox, authorities);
        http->post(base + "KORVAX/" + request.name + ".php", request.body, receiver,
                   [&result](const HttpResponse& response) { result = response; });
        http->settle();
        mailbox.deliver();
        return result;
    }

    std::string authorities;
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
    server::GameService talkative({.database = *database, .clock = clock, .shareText = std::string(33 << 20, 'x')});
    const server::Listener loud(talkative, {});
    EXPECT_EQ(post(loud.url(), SampleRequest(&CaseProcess::checkFbOk, 1)).status, 0);
    EXPECT_THAT(post(url(), SampleRequest(&CaseProcess::checkFbOk, 1)).body, HasSubstr("shared"));
}

TEST_F(Transport, SpeaksHttpsOnlyWithATrustedCertificateForThatHost) {
    const server::Address address{.certificate = folder.path() + "/cert.pem", .privateKey = folder.path() + "/key.pem"};
    const std::string command = formatText(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -out '%s' -keyout '%s' 2>/dev/null",
        address.certificate, address.privateKey);
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "there is no openssl to make a certificate";
    const server::Listener secure(service, address);
    ASSERT_THAT(secure.url(), testing::StartsWith("https://"));

    EXPECT_EQ(post(secure.url()).status, 0);
    EXPECT_THAT(log, HasSubstr("certificate"));

    authorities = address.certificate;
    EXPECT_THAT(post(secure.url(), SampleRequest(&CaseProcess::createAccount, 1, "player1", "secret1", "secret1")).body,
                HasSubstr(R"("accid":1)"));

    log.clear();
    EXPECT_EQ(post("https://localhost" + secure.url().substr(secure.url().rfind(':'))).status, 0);
    EXPECT_THAT(log, HasSubstr("certificate")) << "the same server, under a name that its certificate lacks";
}

/// A client that writes bytes of its own choosing, as a careless or hostile one would.
class RawClient {
public:
    explicit RawClient(const std::string& url) : socket_(openLoopbackConnection(portOf(url))) {}
    ~RawClient() { ::close(socket_); }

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
        if (::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0) return "";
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
    int socket_;
};

std::string rawRequest(std::string_view name, std::string_view body, std::string_view extraLines = "") {
    return formatText("POST /QZ/KORVAX/%s.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: %d\r\n%s\r\n%s", name,
                      body.size(), extraLines, body);
}

const SampleRequest kDate(&CaseProcess::checkDate, 0);

TEST_F(Transport, AnswersRequestsThatComeTogetherInTheirOrderOnOneConnection) {
    RawClient client(url());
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
        RawClient client(url());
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
        RawClient client(url());
        EXPECT_THAT(client.send(request, "\r\n\r\n"), testing::StartsWith("HTTP/1.1 ")) << request.substr(0, 40);
        EXPECT_EQ(client.send(rawRequest(kDate.name, kDate.body)), "") << request.substr(0, 40);
    }
}

TEST_F(Transport, ReadsNothingMorePastItsBudgetUntilRoomIsMade) {
    const server::Listener tight(service, {}, {.bufferedBytes = 1 << 20, .requestTime = 1s});
    RawClient hog(tight.url());
    // It holds the whole budget with a body that it never ends.
    const std::string unended =
        formatText("POST /QZ/KORVAX/%s.php HTTP/1.1\r\nContent-Length: %d\r\n\r\n", kDate.name, 2 << 20) +
        std::string((1 << 20) + (64 << 10), 'x');
    hog.push(unended);
    std::this_thread::sleep_for(300ms);  // for the server to read it
    // Sent while the budget is full; answered after that deadline has made room again.
    RawClient other(tight.url());
    EXPECT_THAT(other.send(rawRequest(kDate.name, kDate.body)), HasSubstr("2099"));
    EXPECT_TRUE(hog.isClosed());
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
                const SampleRequest request(&CaseProcess::createAccount, 1, user, "secret1", "secret1");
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
    const server::Listener listener(slow, {});
    const int port = portOf(listener.url());
    const SampleRequest signIn(&CaseProcess::createAccount, 0, "player0", "secret1", "");
    KeptConnection player(port);
    const SampleRequest enrol(&CaseProcess::createAccount, 1, "player0", "secret1", "secret1");
    ASSERT_TRUE(player.post(enrol.name, enrol.body));
    ASSERT_TRUE(player.post(signIn.name, signIn.body));

    constexpr int kNewcomers = 60;
    std::atomic<int> enrolled = 0;
    std::vector<std::thread> newcomers;
    for (int i = 1; i <= kNewcomers; ++i) {
        newcomers.emplace_back([&, i] {
            const std::string user = formatText("player%d", i);
            const SampleRequest request(&CaseProcess::createAccount, 1, user, "secret1", "secret1");
            KeptConnection(port).post(request.name, request.body);
            ++enrolled;
        });
    }
    std::this_thread::sleep_for(20ms);  // for them to wait in line
    const int before = enrolled;
    EXPECT_THAT(player.post(signIn.name, signIn.body).value_or(""), HasSubstr("accid"));
    EXPECT_LT(enrolled - before, kNewcomers / 4) << "the sign-in waited behind the hashes of new accounts";
    for (std::thread& newcomer : newcomers) newcomer.join();
}

TEST_F(Transport, AFloodOfRegistrationsFromOneAddressHoldsUpNoSignIn) {
    server::GameService slow({.database = *database, .clock = clock, .cheapHashes = false});
    const server::Listener listener(slow, {});
    const int port = portOf(listener.url());
    const SampleRequest enrol(&CaseProcess::createAccount, 1, "player0", "secret1", "secret1");
    ASSERT_TRUE(KeptConnection(port).post(enrol.name, enrol.body));
    // So that each sign-in hashes the password again.
    const auto signIn = [&] {
        clock.advance(server::kRememberedSeconds);
        const SampleRequest request(&CaseProcess::createAccount, 0, "player0", "secret1", "");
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
            const SampleRequest request(&CaseProcess::createAccount, 1, formatText("player%d", i), "secret1",
                                        "secret1");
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

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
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
    RawClient waiting(url());  // takes the last descriptor, so the server has none to accept it with

    const double start = processorSeconds();
    std::this_thread::sleep_for(500ms);
    EXPECT_LT(processorSeconds() - start, 0.1);

    for (const int spare : taken) ::close(spare);
    setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_THAT(waiting.send(rawRequest(kDate.name, kDate.body)), HasSubstr("2099")) << "taken in once it can be";
}

}  // namespace
}  // namespace velor
