#include "server/listener.h"

#include <httplib.h>

#include "engine/log.h"
#include "server/game_service.h"

namespace velor::server {
namespace {

constexpr std::size_t kLargestBody = 16 << 20;
constexpr int kRequestsPerConnection = 1000;
/// An idle connection holds a thread, and holds up the server's end.
constexpr int kIdleSeconds = 1;

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

std::unique_ptr<httplib::Server> makeServer(const Address& address) {
    if (address.certificate.empty()) return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>(address.certificate.c_str(), address.privateKey.c_str());
}

// Reads the body itself: the library's own form reader stops at a size far below that of an upload.
void serve(GameService& service, const httplib::Request& request, httplib::Response& response,
           const httplib::ContentReader& read) {
    std::string body;
    const bool isRead = !request.is_multipart_form_data() && read([&body](const char* bytes, std::size_t count) {
        return body.append(bytes, count).size() <= kLargestBody;
    });
    if (!isRead) {
        response.status = kBadRequest;
    } else if (const std::optional<std::string> reply = service.answer(request.matches.str(1), body)) {
        response.set_content(*reply, "application/json");
    } else {
        response.status = kNotFound;
    }
}

/// In place of the library's option, which would let two servers share a port.
void reuseAddress(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

/// The port, or -1.
int bindTo(httplib::Server& http, const Address& address) {
    if (address.port == 0) return http.bind_to_any_port(address.host);
    return http.bind_to_port(address.host, address.port) ? address.port : -1;
}

}  // namespace

Listener::Listener(GameService& service, const Address& address) : http_(makeServer(address)) {
    if (!http_->is_valid()) {
        logText("cannot use the certificate %s with the key %s", address.certificate, address.privateKey);
        return;
    }
    http_->set_tcp_nodelay(true).set_socket_options(reuseAddress).set_payload_max_length(kLargestBody);
    http_->set_keep_alive_max_count(kRequestsPerConnection).set_keep_alive_timeout(kIdleSeconds);
    http_->Post(R"(/QZ/KORVAX/(\w{1,32})\.php)",
                [&service](const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& read) { serve(service, request, response, read); });

    const int port = bindTo(*http_, address);
    if (port < 0) {
        logText("cannot listen on %s, port %d", address.host, address.port);
        return;
    }
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop before this point would be lost.
    while (!http_->is_running()) std::this_thread::yield();

    const bool needsBrackets = address.host.find(':') != std::string::npos;
    url_ = formatText(needsBrackets ? "%s://[%s]:%d/QZ/" : "%s://%s:%d/QZ/",
                      address.certificate.empty() ? "http" : "https", address.host, port);
}

Listener::~Listener() {
    if (!thread_.joinable()) return;
    http_->stop();
    thread_.join();
}

}  // namespace velor::server
