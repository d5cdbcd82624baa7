#pragma once

#include <memory>
#include <string>

namespace velor::server {

class GameService;

struct Address {
    std::string host = "127.0.0.1";
    int port = 0;               ///< 0 takes any free one.
    std::string certificate{};  ///< With `privateKey`, the paths of two PEM files; they turn HTTPS on.
    std::string privateKey{};
};

/// Serves a `GameService` over HTTP, on threads of its own, for as long as it lives. It logs no request.
///
/// One thread reads every connection without blocking, and a request goes to a thread of the service only once it is
/// whole; the answer is sent back in the same way. So a client that sends slowly, or reads slowly, holds no thread.
/// Requests that carry a password wait in a line of their own, so that hashing never holds up the others.
class Listener {
public:
    Listener(GameService& service, const Address& address);
    ~Listener();

    /// What the game's setting serverBaseUrl must be. Empty, after a log line, when it could not listen.
    const std::string& url() const { return url_; }

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
    std::string url_;
};

}  // namespace velor::server
