#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/case_delegate.h"
#include "core/receive_object.h"

namespace velor {

class GameplayDelegate;
class Http;
struct HttpResponse;
struct PlayerClass;

/// Writes the bytes that would change the meaning of a form as %XX: '%', '&', '+' and control bytes.
std::string escapeFormValue(std::string_view value);

/// The transport: posts a request, and brings its reply or its failure back to the controller. Requests and replies
/// hold passwords, so nothing of either is logged.
class ServerLink {
public:
    ServerLink(Http& http, GameplayDelegate& game, CaseDelegate& delegate, const PlayerClass& player)
        : http_(http), game_(game), delegate_(delegate), player_(player) {}

    /// The values of `pairs` are sent as they are: their builder has escaped them.
    void ClientExec(std::string_view path, const std::vector<ParaObject>& pairs, std::string_view key);

private:
    /// The slot and the random id of a character.
    using Identity = std::pair<int, int>;

    /// What a reply depends on and does not repeat.
    struct Asked {
        RankPage page;
        Identity by;
    };

    Identity currentCharacter() const;
    void receiveProcess(const HttpResponse& response, const Asked& asked);

    Http& http_;
    GameplayDelegate& game_;
    CaseDelegate& delegate_;
    const PlayerClass& player_;
    std::shared_ptr<const void> alive_ = std::make_shared<bool>();  ///< A reply that outlasts the link is dropped.
};

}  // namespace velor
