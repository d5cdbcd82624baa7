#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace velor::server {

class GameService;

struct Address {
    std::string host = "127.0.0.1";
    int port = 0;               ///< 0 takes any free one.
    std::string certificate{};  ///< With `privateKey`, the paths of two PEM files; they turn HTTPS on.
    std::string privateKey{};
};

/// Serves a `GameService` over HTTP, on threads of its own, for as long as it lives. It logs no request.
class Listener {
public:
    Listener(GameService& service, const Address& address);
    ~Listener();

    /// What the game's setting serverBaseUrl must be. Empty, after a log line, when it could not listen.
    const std::string& url() const { return url_; }

private:
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    std::string url_;
};

}  // namespace velor::server
