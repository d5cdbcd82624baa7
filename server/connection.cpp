/*
 * Moves bytes between a socket and the caller's buffers until it would block, which takes a socket
 * already in non-blocking mode, as nothing here sets it.
 */
#include "server/connection.h"

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

namespace velor::server {
namespace {

constexpr std::size_t kChunk = 16 << 10;

bool wouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

}  // namespace

Connection::~Connection() {
    if (socket_ >= 0) ::close(socket_);
}

Connection::Flow Connection::receive(std::string& bytes, std::size_t room) {
    char chunk[kChunk];
    const std::size_t start = bytes.size();
    for (;;) {
        // Checked before each read, so the last chunk may overshoot: with room for 20000, two full
        // chunks of 16384 bring in 32768.
        if (bytes.size() - start >= room) return Flow::Open;
        const ssize_t count = recv(socket_, chunk, sizeof chunk, 0);
        if (count > 0) {
            bytes.append(chunk, static_cast<std::size_t>(count));
            continue;
        }
        // What this call appended before the end, or before an error, stays in `bytes`.
        if (count == 0) return Flow::Ended;
        if (errno == EINTR) continue;
        return wouldBlock() ? Flow::Open : Flow::Broken;
    }
}

Connection::Flow Connection::send(std::string_view bytes, std::size_t& sent) {
    while (sent < bytes.size()) {
        // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE, which by
        // default ends the process.
        const ssize_t count = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
            continue;
        }
        if (errno == EINTR) continue;
        return wouldBlock() ? Flow::Open : Flow::Broken;
    }
    return Flow::Open;
}

}  // namespace velor::server
