#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "engine/http.h"

namespace velor {

/// Stands in for the network: it keeps each request, and the test answers them when, and in what order, it likes.
class ScriptedServer {
public:
    struct Request {
        std::string url;
        std::string form;
        std::weak_ptr<const void> receiver;
        Http::Completion done;
    };

    /// Has a driver send its requests here.
    DriveOptions serving(DriveOptions options = {}) {
        options.server = "https://server.test/QZ/";
        options.openHttp = [requests = requests_](Mailbox&) { return std::make_unique<Link>(requests); };
        return options;
    }

    const std::vector<Request>& requests() const { return *requests_; }
    void answer(std::size_t index, std::string body, int status = 200) const {
        const Request request = requests_->at(index);
        if (!request.receiver.expired()) request.done({status, std::move(body)});
    }
    void answerLast(std::string body, int status = 200) const {
        answer(requests_->size() - 1, std::move(body), status);
    }

    /// A reply without an error; `list` is JSON.
    static std::string reply(int type, std::string_view list) {
        return R"({"t":)" + std::to_string(type) + R"(,"e":0,"ct":{"a":)" + std::string(list) + "}}";
    }

private:
    using Requests = std::shared_ptr<std::vector<Request>>;

    struct Link final : Http {
        explicit Link(Requests requests) : sent(std::move(requests)) {}
        void post(std::string url, std::string form, std::weak_ptr<const void> receiver, Completion done) override {
            sent->push_back({std::move(url), std::move(form), std::move(receiver), std::move(done)});
        }

        Requests sent;
    };

    Requests requests_ = std::make_shared<std::vector<Request>>();
};

}  // namespace velor
