#include "server/connection.h"

#include <cerrno>
#include <climits>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/log.h"

namespace velor::server {
namespace {

constexpr std::size_t kChunk = 16 << 10;

bool wouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

}  // namespace

std::unique_ptr<Certificate> Certificate::load(const std::string& certificate, const std::string& privateKey) {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    const bool isUsable = context && SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) == 1 &&
                          SSL_CTX_use_certificate_chain_file(context, certificate.c_str()) == 1 &&
                          SSL_CTX_use_PrivateKey_file(context, privateKey.c_str(), SSL_FILETYPE_PEM) == 1 &&
                          SSL_CTX_check_private_key(context) == 1;
    ERR_clear_error();
    if (!isUsable) {
        SSL_CTX_free(context);
        logText("cannot use the certificate %s with the key %s", certificate, privateKey);
        return nullptr;
    }
    // A send that the socket takes only in part goes on later from where it stopped.
    SSL_CTX_set_mode(context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    return std::make_unique<Certificate>(context);
}

Certificate::~Certificate() {
    SSL_CTX_free(context_);
}

Connection::Connection(int socket, const Certificate* certificate) : socket_(socket) {
    if (!certificate) return;
    tls_ = SSL_new(certificate->context());
    if (tls_ && SSL_set_fd(tls_, socket_) == 1) {
        SSL_set_accept_state(tls_);
    } else {
        SSL_free(tls_);
        tls_ = nullptr;
        ::close(socket_);
        socket_ = -1;
    }
}

Connection::~Connection() {
    if (tls_) {
        SSL_shutdown(tls_);
        SSL_free(tls_);
        ERR_clear_error();
    }
    if (socket_ >= 0) ::close(socket_);
}

Connection::Flow Connection::wait(int result) {
    const int error = SSL_get_error(tls_, result);
    ERR_clear_error();
    tlsWaits_ = error == SSL_ERROR_WANT_READ ? POLLIN : error == SSL_ERROR_WANT_WRITE ? POLLOUT : 0;
    if (tlsWaits_ != 0) return Flow::Open;
    return error == SSL_ERROR_ZERO_RETURN ? Flow::Ended : Flow::Broken;
}

Connection::Flow Connection::receive(std::string& bytes, std::size_t most, std::size_t room) {
    if (socket_ < 0) return Flow::Broken;
    char chunk[kChunk];
    const std::size_t start = bytes.size();
    for (;;) {
        if (bytes.size() - start >= room) return Flow::Open;
        const ssize_t count = tls_ ? SSL_read(tls_, chunk, sizeof chunk) : recv(socket_, chunk, sizeof chunk, 0);
        if (count > 0) {
            bytes.append(chunk, static_cast<std::size_t>(count));
            if (bytes.size() > most) return Flow::Broken;
            continue;
        }
        if (tls_) return wait(static_cast<int>(count));
        if (count == 0) return Flow::Ended;
        if (errno == EINTR) continue;
        return wouldBlock() ? Flow::Open : Flow::Broken;
    }
}

Connection::Flow Connection::send(std::string_view bytes, std::size_t& sent) {
    if (socket_ < 0) return Flow::Broken;
    while (sent < bytes.size()) {
        const std::size_t size = std::min<std::size_t>(bytes.size() - sent, INT_MAX);
        const ssize_t count = tls_ ? SSL_write(tls_, bytes.data() + sent, static_cast<int>(size))
                                   : ::send(socket_, bytes.data() + sent, size, MSG_NOSIGNAL);
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
            continue;
        }
        if (tls_) {
            const Flow flow = wait(static_cast<int>(count));
            return flow == Flow::Ended ? Flow::Broken : flow;
        }
        if (errno == EINTR) continue;
        return wouldBlock() ? Flow::Open : Flow::Broken;
    }
    tlsWaits_ = 0;
    return Flow::Open;
}

short Connection::events(bool sending) const {
    return static_cast<short>((sending ? POLLOUT : POLLIN) | tlsWaits_);
}

}  // namespace velor::server
