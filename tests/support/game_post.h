#pragma once

#include <memory>
#include <string>

#include "engine/http.h"
#include "engine/mailbox.h"
#include "support/sample_requests.h"

namespace velor {

/// One request through the game's own HTTP client to the server at `base`, waited for. `authorities` names the
/// certificate to trust, or is empty for the system's.
inline HttpResponse postAsTheGame(const std::string& base, const std::string& authorities,
                                  const SampleRequest& request = SampleRequest(&CaseProcess::checkDate, 0)) {
    Mailbox mailbox;
    HttpResponse result{-1, ""};
    const auto receiver = std::make_shared<int>();
    const std::unique_ptr<Http> http = openHttp(mailbox, authorities);
    http->post(base + "KORVAX/" + request.name + ".php", request.body, receiver,
               [&result](const HttpResponse& response) { result = response; });
    http->settle();
    mailbox.deliver();
    return result;
}

}  // namespace velor
