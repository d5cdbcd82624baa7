/*
 * Starts the front end as a child process on a loopback port and waits until it accepts
 * connections. The constructor picks a port, makes a certificate if TLS is wanted, builds the
 * command line, spawns the script and then polls the port. Only a successful connection sets the
 * URL, so an empty one tells the caller that some step failed. Two free functions serve clients of
 * such a server: one connects from a chosen loopback address, the other records a TLS greeting
 * without any network.
 */
#include "support/front_end.h"

#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/strings.h"

// POSIX leaves this declaration to the program. It is passed on so that the child inherits the
// environment.
extern char** environ;

namespace velor {
namespace {

using namespace std::chrono_literals;

constexpr auto kStartTime = 10s;
constexpr auto kStartPoll = 20ms;
// In milliseconds, as `connectFrom` expects.
constexpr int kPatience = 2000;

/// A port that was free a moment ago.
int freePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system choose, and `getsockname` then tells which port it was. The result
    // stays 0 if either call fails.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (bind(socket, reinterpret_cast<const sockaddr*>(&address), size) == 0 &&
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(socket);
    return port;
}

bool makeCertificate(const std::string& certificate, const std::string& key) {
    // The key is left without a passphrase, so a server can load it unattended. Clients that
    // connect by IP address check it against the alternative name, not the common name. The paths
    // stand in single quotes and must not contain any themselves.
    const std::string command = formatText(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -out '%s' -keyout '%s' 2>/dev/null",
        certificate, key);
    return std::system(command.c_str()) == 0;
}

}  // namespace

// On success the caller owns the socket and has to close it; on any failure it is closed here.
int connectFrom(const std::string& source, int port, int patienceMilliseconds) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    // Splits into whole seconds and microseconds: 2500 becomes 2 s and 500000 µs.
    const timeval patience{.tv_sec = patienceMilliseconds / 1000, .tv_usec = patienceMilliseconds % 1000 * 1000};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // On Linux the limit for sending also bounds `connect`.
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The source must be parsed before `bind` can use it, and bound before `connect`, which would
    // otherwise choose an address itself.
    if (inet_pton(AF_INET, source.c_str(), &from.sin_addr) == 1 &&
        bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
        connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) {
        return socket;
    }
    ::close(socket);
    return -1;
}

FrontEnd::FrontEnd(const std::string& backend, const FrontPlan& plan) : port_(freePort()) {
    const std::string certificate = folder_.path() + "/certificate.pem";
    const std::string key = folder_.path() + "/key.pem";
    if (plan.speaksTls && !makeCertificate(certificate, key)) {
        logText("front end: cannot make a certificate");
        return;
    }
    std::vector<std::string> words{VELOR_PROJECT_FOLDER "/server/front/run",
                                   "--port",
                                   std::to_string(port_),
                                   "--backend",
                                   backend,
                                   "--host",
                                   "127.0.0.1",
                                   "--folder",
                                   folder_.path() + "/front"};
    if (plan.speaksTls) words.insert(words.end(), {"--certificate", certificate, "--key", key});
    if (plan.requestsPerSecond > 0) words.insert(words.end(), {"--rate", std::to_string(plan.requestsPerSecond)});
    if (plan.requestsUnderWay > 0) words.insert(words.end(), {"--connections", std::to_string(plan.requestsUnderWay)});
    // These pointers lead into `words`, which must not change from here until the spawn. The list
    // ends with a null pointer, as `posix_spawn` requires.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (posix_spawn(&process_, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        // After a failed spawn the id is unspecified; -1 keeps the destructor from signalling some
        // other process.
        process_ = -1;
        logText("front end: cannot start it");
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + kStartTime;
    while (std::chrono::steady_clock::now() < deadline && waitpid(process_, nullptr, WNOHANG) == 0) {
        // An accepted connection is the sign that the server listens; the probe itself is closed
        // at once.
        if (const int socket = connectFrom("127.0.0.1", port_, kPatience); socket >= 0) {
            ::close(socket);
            url_ = formatText("%s://127.0.0.1:%d/QZ/", plan.speaksTls ? "https" : "http", port_);
            if (plan.speaksTls) authorities_ = certificate;
            return;
        }
        std::this_thread::sleep_for(kStartPoll);
    }
    logText("front end: it did not listen");
}

FrontEnd::~FrontEnd() {
    if (process_ < 0) return;
    kill(process_, SIGTERM);
    waitpid(process_, nullptr, 0);
}

std::string expensiveGreeting() {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    std::string greeting;
    // Both limits are needed for a greeting that offers TLS 1.3 with this one group. If the
    // library refuses either, the result stays empty.
    if (context && SSL_CTX_set_min_proto_version(context, TLS1_3_VERSION) == 1 &&
        SSL_CTX_set1_groups_list(context, "ffdhe8192") == 1) {
        SSL* tls = SSL_new(context);
        // Memory buffers take the place of a socket, so the handshake writes its first message to
        // `out` and finds nothing to read in `in`.
        BIO* in = BIO_new(BIO_s_mem());
        BIO* out = BIO_new(BIO_s_mem());
        // Hands both buffers over to `tls`, so `SSL_free` releases them too.
        SSL_set_bio(tls, in, out);
        SSL_set_connect_state(tls);
        SSL_do_handshake(tls);  // it waits for an answer, having written its greeting
        char* bytes = nullptr;
        const long size = BIO_get_mem_data(out, &bytes);
        // Copied now, because `bytes` points into a buffer that goes away with `tls`.
        if (size > 0) greeting.assign(bytes, static_cast<std::size_t>(size));
        SSL_free(tls);
    }
    SSL_CTX_free(context);
    return greeting;
}

}  // namespace velor
