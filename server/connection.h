// One accepted socket, read and written without ever blocking, in the clear or over TLS.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct ssl_ctx_st;
struct ssl_st;

namespace velor::server {

/// A certificate and its private key, for every connection of a server that speaks HTTPS.
class Certificate {
public:
    /// Null, after a log line, when the two files do not make a pair.
    static std::unique_ptr<Certificate> load(const std::string& certificate, const std::string& privateKey);
    explicit Certificate(ssl_ctx_st* context) : context_(context) {}
    ~Certificate();
    Certificate(const Certificate&) = delete;
    Certificate& operator=(const Certificate&) = delete;

    ssl_ctx_st* context() const { return context_; }

private:
    ssl_ctx_st* context_;
};

class Connection {
public:
    enum class Flow { Open, Ended, Broken };

    /// Takes the socket over; `certificate` is null for the clear.
    Connection(int socket, const Certificate* certificate);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Appends what has come in, and stops once it has appended `room` bytes or more. Broken when that would make more
    /// than `most` bytes; Ended when the peer will send no more.
    Flow receive(std::string& bytes, std::size_t most, std::size_t room);
    /// Sends what the socket takes of `bytes` from `sent` on, and moves `sent` past it.
    Flow send(std::string_view bytes, std::size_t& sent);
    /// For poll(): what it waits for, when it reads or when it sends.
    short events(bool sending) const;
    int socket() const { return socket_; }

private:
    /// What a TLS step that could not go on waits for, beside what the caller asked.
    Flow wait(int result);

    int socket_;
    ssl_st* tls_ = nullptr;
    short tlsWaits_ = 0;
};

}  // namespace velor::server
