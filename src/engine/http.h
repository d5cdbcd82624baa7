#pragma once

#include <functional>
#include <memory>
#include <string>

namespace velor {

class Mailbox;

struct HttpResponse {
    int status = 0;  ///< 0 when no answer came
    std::string body;

    bool succeeded() const { return status >= 200 && status < 300; }
};

class Http {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// Posts a form. `done` runs exactly once, on the main thread and in a later frame, unless `receiver` has expired
    /// by then. An empty address opens no connection and fails.
    virtual void post(std::string url, std::string form, std::weak_ptr<const void> receiver, Completion done) = 0;

    /// Blocks until every answer is in the mailbox. For runs on a simulated clock, which would outrun the network.
    virtual void settle() {}
};

/// The real transport: one worker thread, started by the first request, that sends them in order.
/// `authorities` is the path of a PEM file that replaces the system's bundle of trusted certificates.
std::unique_ptr<Http> openHttp(Mailbox& mailbox, std::string authorities = {});

}  // namespace velor
