#include "server/listener.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/log.h"
#include "server/connection.h"
#include "server/game_service.h"
#include "server/http_request.h"

namespace velor::server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// How long a kept connection may wait for its next request.
constexpr auto kIdleTime = 5s;
/// For the whole of an answer to be taken.
constexpr auto kAnswerTime = 30s;
/// Beyond these, a new connection waits in the queue of the system until another has ended.
constexpr std::size_t kMostConnections = 8192;
/// Kept for the files that the service opens.
constexpr rlim_t kSpareDescriptors = 64;
/// A head, a body of the largest size, and the head of a request that follows it.
constexpr std::size_t kMostReceived = kLargestBody + 2 * kLargestHead;
constexpr int kLongestWaitMilliseconds = 1000;
/// How long the listener takes in no connection once the system has had no descriptor for one.
constexpr auto kAcceptPause = 100ms;
/// Each password that is checked takes one of these, and tens of megabytes while it does.
constexpr unsigned kLeastHashingThreads = 2;
constexpr unsigned kLeastSignedInThreads = 2;
constexpr unsigned kLeastQuickThreads = 4;

/// What a connection keeps of the room that a large request took, once that request is answered.
constexpr std::size_t kKeptRoom = 64 << 10;
/// A connection that holds less than this, of requests and answers, is never kept from reading by those that hold more.
constexpr std::size_t kSmallHolding = 64 << 10;
/// The part of the budget, one in so many, that only connections holding less than `kSmallHolding` may fill.
constexpr std::size_t kReservedPart = 8;

constexpr int kNotFound = 404;
constexpr int kBadRequest = 400;
constexpr int kUnavailable = 503;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

/// One connection, and where it is in its request.
struct Visit {
    Visit(int socket, std::string address) : link(socket), address(std::move(address)) {}

    bool isSending() const { return sent < outgoing.size(); }
    /// What has come and is not yet answered: the request under way first.
    std::string_view unread() const { return std::string_view(received).substr(consumed); }
    /// Of the budget.
    std::size_t holding() const { return received.size() + outgoing.size(); }

    Connection link;
    std::string address;  ///< The peer's, without its port.
    std::string received;
    std::size_t consumed = 0;       ///< Of `received`, the requests that have been answered.
    std::size_t counted = 0;        ///< What the budget counts of this connection's bytes.
    std::size_t answerCounted = 0;  ///< Of those, the answer under way's, while it is made.
    std::string outgoing;
    std::size_t sent = 0;
    Clock::time_point deadline;
    int served = 0;
    bool isAnswering = false;  ///< It sends an answer, and reads nothing more until that is gone.
    bool hasContinued = false;
    bool closesAfter = false;  ///< Once the answer has gone.
    bool hasEnded = false;     ///< The peer sends no more; the requests that it sent before are still answered.
};

using VisitPointer = std::unique_ptr<Visit>;

/// Threads that answer whole requests in the order in which they came, and a line of those that wait.
class Lane {
public:
    Lane(std::size_t threads, std::size_t most, std::function<void(VisitPointer)> answer)
        : answer_(std::move(answer)), most_(most) {
        for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
    }

    ~Lane() {
        {
            const std::lock_guard lock(mutex_);
            isStopping_ = true;
        }
        ready_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    /// Takes the visit, unless the line is full.
    bool push(VisitPointer& visit) {
        {
            const std::lock_guard lock(mutex_);
            if (waiting_.size() >= most_) return false;
            waiting_.push_back(std::move(visit));
        }
        ready_.notify_one();
        return true;
    }

private:
    void work() {
        for (;;) {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return isStopping_ || !waiting_.empty(); });
            if (isStopping_) return;
            VisitPointer visit = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            answer_(std::move(visit));
        }
    }

    std::function<void(VisitPointer)> answer_;
    const std::size_t most_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<VisitPointer> waiting_;
    bool isStopping_ = false;
    std::vector<std::thread> threads_;
};

std::size_t mostConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur <= kSpareDescriptors) return 1;
    return std::min<std::size_t>(limit.rlim_cur - kSpareDescriptors, kMostConnections);
}

std::string addressOf(const sockaddr_storage& peer, socklen_t size) {
    char host[NI_MAXHOST] = "";
    getnameinfo(reinterpret_cast<const sockaddr*>(&peer), size, host, sizeof host, nullptr, 0, NI_NUMERICHOST);
    return host;
}

/// A listening socket on the address, or -1; the port that it took is written back.
int listenOn(const std::string& host, int& port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    int socket = -1;
    for (const addrinfo* candidate = found; candidate && socket < 0; candidate = candidate->ai_next) {
        socket = ::socket(candidate->ai_family, candidate->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (socket < 0) continue;
        // Not SO_REUSEPORT, which would let two servers share the port.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(socket, candidate->ai_addr, candidate->ai_addrlen) != 0 || listen(socket, SOMAXCONN) != 0) {
            ::close(socket);
            socket = -1;
        }
    }
    freeaddrinfo(found);
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    if (socket >= 0 && getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &size) == 0) {
        port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                                 : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
    }
    return socket;
}

/// Whether the text is an IPv4 or IPv6 address, as a front end writes the player's.
bool isAddress(std::string_view text) {
    if (text.empty() || text.size() >= INET6_ADDRSTRLEN) return false;
    const std::string terminated(text);
    in6_addr parsed{};
    return inet_pton(AF_INET, terminated.c_str(), &parsed) == 1 ||
           inet_pton(AF_INET6, terminated.c_str(), &parsed) == 1;
}

}  // namespace

/// The thread that reads and sends for every connection, and the lanes that answer.
class Listener::Loop {
public:
    Loop(GameService& service, int socket, std::string frontEnd, const Limits& limits)
        : service_(service),
          socket_(socket),
          frontEnd_(std::move(frontEnd)),
          limits_(limits),
          most_(mostConnections()),
          quick_(std::make_unique<Lane>(std::max(kLeastQuickThreads, std::thread::hardware_concurrency()),
                                        limits.waitingRequests,
                                        [this](VisitPointer visit) { answer(std::move(visit)); })),
          signedIn_(std::make_unique<Lane>(std::max(kLeastSignedInThreads, std::thread::hardware_concurrency() / 2),
                                           limits.waitingRequests,
                                           [this](VisitPointer visit) { answer(std::move(visit)); })),
          hashing_(std::make_unique<Lane>(std::max(kLeastHashingThreads, std::thread::hardware_concurrency() / 2),
                                          limits.waitingRequests,
                                          [this](VisitPointer visit) { answer(std::move(visit)); })),
          thread_([this] { run(); }) {}

    ~Loop() {
        isStopping_ = true;
        wake();
        thread_.join();
        // Their threads may still be answering, and wake the loop when they are done.
        quick_.reset();
        signedIn_.reset();
        hashing_.reset();
        ::close(socket_);
        ::close(wakeUp_);
    }

private:
    void run() {
        std::vector<pollfd> polled;
        while (!isStopping_) {
            polled.clear();
            polled.push_back({.fd = wakeUp_, .events = POLLIN, .revents = 0});
            const bool accepts = open_ < most_ && Clock::now() >= acceptsFrom_;
            polled.push_back({.fd = accepts ? socket_ : -1, .events = POLLIN, .revents = 0});
            Clock::time_point soonest = Clock::now() + std::chrono::milliseconds(kLongestWaitMilliseconds);
            if (open_ < most_ && !accepts) soonest = std::min(soonest, acceptsFrom_);
            for (const VisitPointer& visit : visits_) {
                // One that would read is left out while there is no room for it, or nothing more can come: a socket
                // that it could read from would wake the loop at once.
                const bool polls = visit->isSending() || (!visit->hasEnded && mayRead(*visit));
                polled.push_back({.fd = polls ? visit->link.socket() : -1,
                                  .events = static_cast<short>(visit->isSending() ? POLLOUT : POLLIN),
                                  .revents = 0});
                soonest = std::min(soonest, visit->deadline);
            }
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now()).count();
            if (poll(polled.data(), polled.size(), static_cast<int>(std::max<std::int64_t>(wait, 0))) < 0 &&
                errno != EINTR) {
                logText("listener: poll failed");
                return;
            }

            const std::size_t kept = visits_.size();
            for (std::size_t i = 0; i < kept; ++i) {
                if (polled[i + 2].revents != 0) step(visits_[i]);
            }
            const Clock::time_point now = Clock::now();
            for (VisitPointer& visit : visits_) {
                if (visit && now >= visit->deadline) close(visit);
            }
            std::erase(visits_, nullptr);
            if (polled[0].revents != 0) takeAnswered();
            if (polled[1].revents != 0) accept();
        }
    }

    void wake() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wakeUp_, &one, sizeof one);
    }

    void close(VisitPointer& visit) {
        buffered_ -= visit->counted;
        visit.reset();
        --open_;
    }

    /// Of the budget, what connections that hold more than a small request may fill: the rest is left to those that
    /// do not. So connections that send large bodies, or leave large answers untaken, never keep the others unread.
    std::size_t sharedPart() const { return limits_.bufferedBytes - limits_.bufferedBytes / kReservedPart; }

    /// What the visit may read now: up to a small request's worth against the whole budget, beyond that only against
    /// the part that those who hold more may fill.
    std::size_t roomFor(const Visit& visit) const {
        const std::size_t held = buffered_.load();
        const std::size_t whole = limits_.bufferedBytes;
        const std::size_t shared = sharedPart();
        const std::size_t small = visit.holding() < kSmallHolding
                                      ? std::min(kSmallHolding - visit.holding(), whole - std::min(whole, held))
                                      : 0;
        return std::max(small, shared - std::min(shared, held));
    }

    bool mayRead(const Visit& visit) const { return roomFor(visit) > 0; }

    /// Brings the budget up to date with what the visit holds now. On any thread that has the visit.
    void count(Visit& visit) {
        const std::size_t holding = visit.holding();
        if (holding >= visit.counted) {
            buffered_ += holding - visit.counted;
        } else {
            buffered_ -= visit.counted - holding;
        }
        visit.counted = holding;
    }

    /// Counts to the visit an answer that will hold that many bytes at least, unless it is large and the budget has no
    /// room for what it was not counted for yet.
    bool takesAnswer(Visit& visit, std::size_t size) {
        if (size < kSmallHolding || size <= visit.answerCounted) return true;
        const std::size_t more = size - visit.answerCounted;
        const std::size_t ceiling = sharedPart();
        std::size_t now = buffered_.load();
        do {
            if (now + more > ceiling) return false;
        } while (!buffered_.compare_exchange_weak(now, now + more));
        visit.counted += more;
        visit.answerCounted = size;
        return true;
    }

    /// The address of the player: the one that the trusted front end names, or else the peer's.
    std::string_view playerOf(const Visit& visit, const WholeRequest& request) const {
        const bool isNamed = !frontEnd_.empty() && visit.address == frontEnd_ && isAddress(request.forwardedFor);
        return isNamed ? request.forwardedFor : std::string_view(visit.address);
    }

    void accept() {
        while (open_ < most_) {
            sockaddr_storage peer{};
            socklen_t size = sizeof peer;
            const int socket =
                accept4(socket_, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                // The connection waits in the system's queue; polling for it now would only wake the loop at once.
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    acceptsFrom_ = Clock::now() + kAcceptPause;
                }
                return;
            }
            const int on = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            auto visit = std::make_unique<Visit>(socket, addressOf(peer, size));
            visit->deadline = Clock::now() + kIdleTime;
            ++open_;
            visits_.push_back(std::move(visit));
        }
    }

    /// Sends what it can; reads, and hands a whole request on.
    void step(VisitPointer& visit) {
        if (visit->isSending()) {
            if (visit->link.send(visit->outgoing, visit->sent) == Connection::Flow::Broken) return close(visit);
            if (visit->isSending()) return;
            visit->outgoing.clear();
            visit->sent = 0;
            if (visit->isAnswering) return afterAnswer(visit);
        }
        // Without room it is read again once there is.
        if (visit->isAnswering || visit->hasEnded || !mayRead(*visit)) return;

        const bool wasIdle = visit->unread().empty();
        Connection::Flow flow = Connection::Flow::Broken;
        try {
            // What it holds unread is always a whole request, or a faulty one, by the time that it is this long.
            const std::size_t unread = visit->unread().size();
            flow = visit->link.receive(visit->received,
                                       std::min(roomFor(*visit), kMostReceived - std::min(kMostReceived, unread)));
        } catch (const std::bad_alloc&) {
            // Only this connection is lost.
        }
        count(*visit);
        if (flow == Connection::Flow::Broken) return close(visit);
        visit->hasEnded = flow == Connection::Flow::Ended;
        if (wasIdle && !visit->unread().empty()) visit->deadline = Clock::now() + limits_.requestTime;
        examine(visit);
    }

    void afterAnswer(VisitPointer& visit) {
        if (visit->closesAfter) return close(visit);
        visit->isAnswering = false;
        visit->hasContinued = false;
        visit->deadline = Clock::now() + (visit->unread().empty() ? kIdleTime : limits_.requestTime);
        examine(visit);
    }

    void examine(VisitPointer& visit) {
        const RequestState state = readRequest(visit->unread());
        if (const auto* whole = std::get_if<WholeRequest>(&state)) {
            Lane& lane = laneFor(service_.workOf(whole->request, whole->body));
            if (!lane.push(visit)) finish(*visit, *whole, kUnavailable, "");
        } else if (const auto* faulty = std::get_if<FaultyRequest>(&state)) {
            queueAnswer(*visit, httpAnswer(faulty->status, "", true), true);
        } else if (visit->hasEnded) {
            // Every request that came before the end has been answered.
            close(visit);
        } else if (const auto& incomplete = std::get<Incomplete>(state);
                   incomplete.expectsContinue && !visit->hasContinued) {
            visit->hasContinued = true;
            visit->outgoing.append(kContinue);
            count(*visit);
        }
    }

    void queueAnswer(Visit& visit, std::string answer, bool closes) {
        visit.outgoing.erase(0, visit.sent);
        if (visit.outgoing.empty()) {
            visit.outgoing = std::move(answer);
        } else {
            visit.outgoing += answer;
        }
        visit.sent = 0;
        visit.isAnswering = true;
        visit.closesAfter = visit.closesAfter || closes;
        visit.deadline = Clock::now() + kAnswerTime;
        count(visit);
    }

    Lane& laneFor(Work work) {
        switch (work) {
            case Work::Quick: break;
            case Work::SignedIn: return *signedIn_;
            case Work::Hashing: return *hashing_;
        }
        return *quick_;
    }

    /// Queues the answer to the request that the visit's unread bytes begin with, and lets go of that request.
    void finish(Visit& visit, const WholeRequest& request, int status, std::string json) {
        const bool closes = visit.closesAfter || !request.keepsAlive || ++visit.served >= kRequestsPerConnection;
        visit.consumed += request.length;
        // Moving what is left to the front once it is no more than what was answered keeps the copying in step with
        // the bytes read, however many requests come together.
        if (visit.consumed * 2 >= visit.received.size()) {
            visit.received.erase(0, visit.consumed);
            visit.consumed = 0;
            if (visit.received.capacity() > kKeptRoom && visit.received.size() < kKeptRoom) {
                visit.received.shrink_to_fit();
            }
        }
        visit.answerCounted = 0;
        queueAnswer(visit, httpAnswer(status, std::move(json), closes), closes);
    }

    /// On a thread of a lane.
    void answer(VisitPointer visit) {
        const RequestState state = readRequest(visit->unread());
        const auto& request = std::get<WholeRequest>(state);
        int status = kNotFound;
        std::string json;
        if (Clock::now() >= visit->deadline) {
            // It waited too long for a thread; its client may have given up on it.
            status = kUnavailable;
            visit->closesAfter = true;
        } else if (request.isPost && !request.request.empty() && !request.isForm) {
            status = kBadRequest;
        } else if (request.isPost && !request.request.empty()) {
            // A large answer is counted before it is made, so that no more are made at once than the budget holds.
            // What the game asked only to read, such as its copy, can be asked again once the budget has room.
            const Room room = [this, &visit](std::size_t size) { return takesAnswer(*visit, size); };
            try {
                if (std::optional<std::string> reply =
                        service_.answer(request.request, request.body, playerOf(*visit, request), room)) {
                    status = 200;
                    json = std::move(*reply);
                }
            } catch (const NoRoom&) {
                status = kUnavailable;
            } catch (const std::bad_alloc&) {
                status = kUnavailable;
                json.clear();
            }
        }
        finish(*visit, request, status, std::move(json));
        {
            const std::lock_guard lock(answeredMutex_);
            answered_.push_back(std::move(visit));
        }
        wake();
    }

    void takeAnswered() {
        std::uint64_t wakes = 0;
        [[maybe_unused]] const ssize_t read = ::read(wakeUp_, &wakes, sizeof wakes);
        std::deque<VisitPointer> answered;
        {
            const std::lock_guard lock(answeredMutex_);
            answered.swap(answered_);
        }
        for (VisitPointer& visit : answered) {
            count(*visit);
            step(visit);
            if (visit) visits_.push_back(std::move(visit));
        }
    }

    GameService& service_;
    const int socket_;
    /// The address whose connections name the player in a header; empty when no front end is trusted.
    const std::string frontEnd_;
    const Limits limits_;
    const std::size_t most_;
    const int wakeUp_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    std::atomic<bool> isStopping_ = false;
    /// Those that the loop reads or sends for; the others are in a lane.
    std::vector<VisitPointer> visits_;
    std::size_t open_ = 0;
    Clock::time_point acceptsFrom_{};
    /// Of the requests and answers that connections hold, those in a lane too.
    std::atomic<std::size_t> buffered_ = 0;
    std::mutex answeredMutex_;
    std::deque<VisitPointer> answered_;
    std::unique_ptr<Lane> quick_;
    std::unique_ptr<Lane> signedIn_;
    std::unique_ptr<Lane> hashing_;
    std::thread thread_;
};

Listener::Listener(GameService& service, const Address& address, const Limits& limits) {
    int port = address.port;
    const int socket = listenOn(address.host, port);
    if (socket < 0) {
        logText("cannot listen on %s, port %d", address.host, address.port);
        return;
    }
    loop_ = std::make_unique<Loop>(service, socket, address.frontEnd, limits);

    const bool needsBrackets = address.host.find(':') != std::string::npos;
    url_ = formatText(needsBrackets ? "http://[%s]:%d/QZ/" : "http://%s:%d/QZ/", address.host, port);
}

Listener::~Listener() = default;

}  // namespace velor::server
