// One accepted socket, read and written without ever blocking.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velor::server {

class Connection {
public:
    enum class Flow { Open, Ended, Broken };

    /// Takes the socket over.
    explicit Connection(int socket) : socket_(socket) {}
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Appends what has come in, and stops once it has appended `room` bytes or more. Ended when the peer will send no
    /// more.
    Flow receive(std::string& bytes, std::size_t room);
    /// Sends what the socket takes of `bytes` from `sent` on, and moves `sent` past it.
    Flow send(std::string_view bytes, std::size_t& sent);
    int socket() const { return socket_; }

private:
    int socket_;
};

}  // namespace velor::server
