// What an attacker's load does to the others: the server on its own, and through the front end that a public one
// stands behind. Every load goes to loopback, and other loopback addresses stand for other players.
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/http.h"
#include "engine/mailbox.h"
#include "engine/strings.h"
#include "server/cloud_copies.h"
#include "server/http_request.h"
#include "support/front_end.h"
#include "support/local_server.h"
#include "support/process_memory.h"
#include "support/sample_requests.h"
#include "support/server_crowd.h"
#include "tools/programs.h"

namespace velor {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr double kMilliseconds = 1000;
constexpr int kPatience = 15'000;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string rawRequest(const SampleRequest& request) {
    return formatText("POST /QZ/KORVAX/%s.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: %d\r\n\r\n%s",
                      request.name, request.body.size(), request.body);
}

/// The seconds until the answer to one request from `source` has come, or the patience if none did.
double timeOneRequest(const std::string& source, int port) {
    const auto start = Clock::now();
    const int socket = connectFrom(source, port, kPatience);
    if (socket < 0) return kPatience / kMilliseconds;
    const std::string message = rawRequest(SampleRequest(&CaseProcess::checkDate, 0));
    std::string answer;
    if (send(socket, message.data(), message.size(), MSG_NOSIGNAL) > 0) {
        char chunk[4096];
        for (ssize_t count = 0;
             answer.find('}') == std::string::npos && (count = recv(socket, chunk, sizeof chunk, 0)) > 0;)
            answer.append(chunk, static_cast<std::size_t>(count));
    }
    ::close(socket);
    return answer.find("2099") == std::string::npos ? kPatience / kMilliseconds : secondsSince(start);
}

void allowDescriptors(rlim_t wanted) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min(limit.rlim_max, std::max(limit.rlim_cur, wanted));
    setrlimit(RLIMIT_NOFILE, &limit);
}

enum class LargeAnswer { Share, SignIn };

constexpr const char* kLargeUser = "hoarder1";
constexpr const char* kLargePassword = "hunter22";
/// Of the largest copy that the server takes, in files of the largest size that it takes.
constexpr int kLargeFiles = 6;

/// Stores for `kLargeUser` the largest copy, of bytes that its answer writes in six characters each, so that signing
/// in is answered with 12.6 MB.
bool storeLargestCopy(server::GameService& service) {
    const SampleRequest enrol(&CaseProcess::createAccount, 1, kLargeUser, kLargePassword, kLargePassword);
    service.answer(enrol.name, enrol.body);
    CloudSave save;
    save.user = kLargeUser;
    save.password = kLargePassword;
    save.charactersFile = "characters";
    const std::string file((server::kLargestCopy - save.charactersFile.size()) / kLargeFiles, '\x01');
    for (CloudSlot& slot : save.slots) {
        slot.name = "Hoarder";
        slot.heroClass = 2;
        slot.createTime = 1'700'000'000;
        slot.bagFile = slot.firstChestFile = file;
    }
    const SampleRequest upload(&CaseProcess::saveDataOnline, save, "263");
    return service.answer(upload.name, upload.body).value_or("").find("\"e\":0") != std::string::npos;
}

struct UntakenFigures {
    double residentBefore = 0;
    double residentMost = 0;
    double residentAfter = 0;
    int answersHeld = 0;
};

/// Names, in the process that holds untaken answers alone, the file where it leaves its figures.
constexpr const char* kUntakenVariable = "VELOR_BENCH_UNTAKEN";

/// The server and its connections, in this process, from the start.
UntakenFigures holdUntakenAnswers(LargeAnswer kind, int connections) {
    mallopt(M_MMAP_THRESHOLD, server::kLargestOwnPages);
    LocalServer base;
    const std::string large(12'600'000, 'x');
    server::GameService talkative({.database = *base.database, .clock = base.clock, .shareText = large});
    const SampleRequest asked = kind == LargeAnswer::Share
                                    ? SampleRequest(&CaseProcess::checkFbOk, 1)
                                    : SampleRequest(&CaseProcess::createAccount, 0, kLargeUser, kLargePassword, "");
    if (kind == LargeAnswer::SignIn && !storeLargestCopy(talkative)) return {};
    UntakenFigures figures{.residentBefore = residentMegabytes()};
    forgetPeak();
    const server::Listener listener(talkative, {});
    const std::string message = rawRequest(asked);
    std::vector<int> readers;
    for (int i = 0; i < connections; ++i) {
        const int socket = connectFrom("127.0.0.2", portOf(listener.url()), kPatience);
        constexpr int kWindow = 4096;
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &kWindow, sizeof kWindow);
        send(socket, message.data(), message.size(), MSG_NOSIGNAL);
        readers.push_back(socket);
    }
    std::this_thread::sleep_for(5s);
    figures.residentMost = peakMegabytes();
    figures.residentAfter = residentMegabytes();
    for (const int socket : readers) {
        char status[12];
        figures.answersHeld += recv(socket, status, sizeof status, MSG_WAITALL) == sizeof status &&
                               std::string_view(status, sizeof status) == "HTTP/1.1 200";
        ::close(socket);
    }
    return figures;
}

/// 100 connections ask for an answer of 12.6 MB and never read it: a sign-in with the largest copy, or a share text as
/// large. In a process of its own, as a server has, which holds nothing of the benchmarks before it.
void UntakenLargeAnswers(benchmark::State& state, LargeAnswer kind) {
    const char* report = std::getenv(kUntakenVariable);
    std::optional<UntakenFigures> figures;
    for (auto _ : state) {
        if (report) {
            figures = holdUntakenAnswers(kind, static_cast<int>(state.range()));
        } else if (const std::optional<std::string> left = figuresAlone(
                       kind == LargeAnswer::Share ? "UntakenLargeAnswers/share" : "UntakenLargeAnswers/sign_in",
                       kUntakenVariable)) {
            UntakenFigures read;
            std::istringstream words(*left);
            if (words >> read.residentBefore >> read.residentMost >> read.residentAfter >> read.answersHeld) {
                figures = read;
            }
        }
    }
    if (!figures || figures->residentBefore == 0) return state.SkipWithError("the answers were not held");
    if (report) {
        std::ofstream(report) << figures->residentBefore << ' ' << figures->residentMost << ' '
                              << figures->residentAfter << ' ' << figures->answersHeld;
    }
    state.counters["resident_before_mb"] = figures->residentBefore;
    state.counters["resident_most_mb"] = figures->residentMost;
    state.counters["resident_after_mb"] = figures->residentAfter;
    state.counters["answers_held"] = figures->answersHeld;
}
BENCHMARK_CAPTURE(UntakenLargeAnswers, share, LargeAnswer::Share)
    ->Arg(100)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(UntakenLargeAnswers, sign_in, LargeAnswer::SignIn)
    ->Arg(100)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

/// 66 connections send all but the end of a 4 MiB body, and never end it; then another client asks.
void OthersBesideUnfinishedBodies(benchmark::State& state) {
    for (auto _ : state) {
        const LocalServer server;
        const int port = portOf(server.listener.url());
        const std::string unended =
            formatText("POST /QZ/KORVAX/checkGameVer.php HTTP/1.1\r\nContent-Length: %d\r\n\r\n",
                       server::kLargestBody) +
            std::string(server::kLargestBody - (16 << 10), 'x');
        std::vector<int> hogs;
        std::vector<std::thread> pushes;
        for (int i = 0; i < state.range(); ++i) {
            hogs.push_back(connectFrom("127.0.0.2", port, 3'000));
            pushes.emplace_back([socket = hogs.back(), &unended] {
                std::string_view rest = unended;
                for (ssize_t sent = 0;
                     !rest.empty() && (sent = send(socket, rest.data(), rest.size(), MSG_NOSIGNAL)) > 0;)
                    rest.remove_prefix(static_cast<std::size_t>(sent));
            });
        }
        std::this_thread::sleep_for(1s);
        state.counters["other_ms"] = timeOneRequest("127.0.0.3", port) * kMilliseconds;
        for (const int socket : hogs) shutdown(socket, SHUT_RDWR);
        for (std::thread& push : pushes) push.join();
        for (const int socket : hogs) ::close(socket);
    }
}
BENCHMARK(OthersBesideUnfinishedBodies)->Arg(66)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// 2,000 idle connections from one address, then a request from another: through the front end (1), or to the server
/// on its own (0).
void OthersBesideIdleConnections(benchmark::State& state) {
    constexpr int kIdle = 2000;
    allowDescriptors(kIdle + 200);
    for (auto _ : state) {
        const LocalServer server;
        std::optional<FrontEnd> front;
        if (state.range() == 1) front.emplace(server.listener.url());
        const int port = front ? front->port() : portOf(server.listener.url());
        std::vector<int> idle;
        for (int i = 0; i < kIdle; ++i) {
            if (const int socket = connectFrom("127.0.0.2", port, kPatience); socket >= 0) idle.push_back(socket);
        }
        state.counters["idle"] = static_cast<double>(idle.size());
        state.counters["other_ms"] = timeOneRequest("127.0.0.3", port) * kMilliseconds;
        for (const int socket : idle) ::close(socket);
    }
}
BENCHMARK(OthersBesideIdleConnections)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Twelve replayed greetings a second that offer only ffdhe8192, for 5 s, while the game asks over TLS every 250 ms.
void TlsBesideCostlyGreetings(benchmark::State& state) {
    for (auto _ : state) {
        const LocalServer server;
        const FrontEnd front(server.listener.url(), {.speaksTls = true});
        const std::string greeting = expensiveGreeting();
        std::atomic<bool> isDone = false;
        double slowestRefusal = 0;
        std::thread attacker([&] {
            while (!isDone) {
                const auto sent = Clock::now();
                if (const int socket = connectFrom("127.0.0.2", front.port(), kPatience); socket >= 0) {
                    send(socket, greeting.data(), greeting.size(), MSG_NOSIGNAL);
                    char answer[512];
                    recv(socket, answer, sizeof answer, 0);
                    slowestRefusal = std::max(slowestRefusal, secondsSince(sent));
                    ::close(socket);
                }
                std::this_thread::sleep_until(sent + 1000ms / 12);
            }
        });
        Mailbox mailbox;
        const std::unique_ptr<Http> http = openHttp(mailbox, front.authorities());
        const auto receiver = std::make_shared<int>();
        double slowest = 0;
        int unanswered = 0;
        for (int i = 0; i < 20; ++i) {
            const auto start = Clock::now();
            bool isAnswered = false;
            const SampleRequest date(&CaseProcess::checkDate, 0);
            http->post(front.url() + "KORVAX/" + date.name + ".php", date.body, receiver,
                       [&](const HttpResponse& response) { isAnswered = response.status == 200; });
            http->settle();
            mailbox.deliver();
            unanswered += !isAnswered;
            slowest = std::max(slowest, secondsSince(start));
            std::this_thread::sleep_for(250ms);
        }
        isDone = true;
        attacker.join();
        state.counters["slowest_ms"] = slowest * kMilliseconds;
        state.counters["unanswered"] = unanswered;
        state.counters["slowest_refusal_ms"] = slowestRefusal * kMilliseconds;
    }
}
BENCHMARK(TlsBesideCostlyGreetings)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velor
