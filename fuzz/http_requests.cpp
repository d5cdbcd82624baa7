// What comes in on a connection of the server, before it reaches the service: requests one after another.
#include "engine/strings.h"
#include "fuzz/harness/target.h"
#include "server/http_request.h"
#include "support/sample_requests.h"

namespace velor::fuzz {
namespace {

// Builds a POST from a sample call, with Content-Length taken from its body. Each of the
// extraLines must bring its own line break, as the blank line that ends the headers follows at
// once.
template <class... Arguments>
std::string request(std::string_view extraLines, const Arguments&... arguments) {
    const SampleRequest sample(arguments...);
    return formatText("POST /QZ/KORVAX/%s.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: %d\r\n%s\r\n%s",
                      sample.name, sample.body.size(), extraLines, sample.body);
}

class HttpRequests final : public Target {
public:
    std::vector<std::string> seeds() override {
        const std::string date = request("", &CaseProcess::checkDate, 0);
        // Two requests back to back, so that run goes round its loop more than once.
        return {date + request("Connection: close\r\n", &CaseProcess::getRankByType, 1, 0, 1),
                request("Expect: 100-continue\r\nContent-Type: application/x-www-form-urlencoded\r\n",
                        &CaseProcess::createAccount, 1, "player1", "hunter22", "hunter22"),
                "GET /QZ/KORVAX/checkGameVer.php HTTP/1.0\r\n\r\n" + date};
    }

    void run(std::string_view input) override {
        while (!input.empty()) {
            const server::RequestState state = server::readRequest(input);
            const auto* whole = std::get_if<server::WholeRequest>(&state);
            // Whatever is not a whole request has no length to skip, so the input ends here.
            if (!whole) return;
            // A length above zero makes the loop end, and one within the input keeps substr and
            // remove_prefix below in range.
            require(whole->length > 0 && whole->length <= input.size(), "a request lies within what was read");
            // Compares addresses: the body must be a view into the input itself, not text held
            // elsewhere.
            require(whole->body.data() + whole->body.size() == input.data() + whole->length,
                    "the body ends where the request does");
            require(whole->request.size() <= 32, "a name is short");
            require(std::holds_alternative<server::Incomplete>(server::readRequest(input.substr(0, whole->length - 1))),
                    "a request is not whole before its last byte");
            input.remove_prefix(whole->length);
        }
    }
};

}  // namespace

std::unique_ptr<Target> makeTarget() {
    return std::make_unique<HttpRequests>();
}

}  // namespace velor::fuzz
