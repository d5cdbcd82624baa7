#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace velor::server {

class GameService;

/// After so many answers, a connection is closed.
constexpr int kRequestsPerConnection = 1000;

struct Address {
    std::string host = "127.0.0.1";
    int port = 0;  ///< 0 takes any free one.
    /// The address of the front end that stands before the server, if any. Its connections name the player's address
    /// in a header; no other connection's header is believed.
    std::string frontEnd{};
};

/// How much a listener takes on at once.
struct Limits {
    /// Of the requests that all connections have sent and not yet had answered, and of the answers not yet taken. Past
    /// it, the listener reads from no connection until answers or closed connections have made room, and a large
    /// answer is a 503. The last eighth is only for connections that hold less than a small request, so that those
    /// who send large bodies or take no answers never keep the others waiting.
    std::size_t bufferedBytes = 256 << 20;
    /// Of the requests that wait for a thread, in each line. A request that finds its line full is answered 503.
    std::size_t waitingRequests = 1024;
    /// From the first byte of a request to the start of its answer, however slowly it comes and however long it waits
    /// for a thread: the connection is closed after that, or the request answered 503 if it was whole.
    std::chrono::milliseconds requestTime = std::chrono::seconds(30);
};

/// Serves a `GameService` over HTTP, on threads of its own, for as long as it lives. It logs no request. It speaks no
/// TLS: a public server stands behind a front end that does.
///
/// One thread reads every connection without blocking, and a request goes to a thread of the service only once it is
/// whole; the answer is sent back in the same way. So a client that sends slowly, or reads slowly, holds no thread.
/// Requests that carry a password wait in lines of their own, one for those that matched lately and one for those that
/// must be hashed, so that hashing never holds up the others.
class Listener {
public:
    Listener(GameService& service, const Address& address, const Limits& limits = {});
    ~Listener();

    /// What the game's setting serverBaseUrl must be. Empty, after a log line, when it could not listen.
    const std::string& url() const { return url_; }

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
    std::string url_;
};

}  // namespace velor::server
