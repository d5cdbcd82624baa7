/*
 * Builds each request as a form body, posts it, and decides whether what comes back is reported,
 * delivered or both. ClientExec binds to the request the ranking page and the character it was
 * sent for, and receiveProcess gets both back with the response. Each path through receiveProcess
 * ends in removeLoading, with true when nothing usable arrived.
 */
#include "net/server_link.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/gameplay_delegate.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/http.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/settings.h"
#include "net/reply_parser.h"

namespace velor {
namespace {

constexpr int kProtocolVersion = 69;

// The first pair of that name counts; a missing one, or one that is no integer, gives 0.
int numberIn(const std::vector<ParaObject>& pairs, std::string_view name) {
    const auto found = std::ranges::find(pairs, name, &ParaObject::name);
    return found == pairs.end() ? 0 : parseInt(found->value).value_or(0);
}

}  // namespace

std::string escapeFormValue(std::string_view value) {
    std::string escaped;
    // Unsigned, so that UTF-8 bytes from 0x80 up do not compare below a space and pass unchanged;
    // "a&b" becomes "a%26b".
    for (const unsigned char byte : value) {
        if (byte < ' ' || isOneOf(byte, '%', '&', '+', '\x7F')) {
            escaped += fmt::format("%{:02X}", byte);
        } else {
            escaped += static_cast<char>(byte);
        }
    }
    return escaped;
}

void ServerLink::ClientExec(std::string_view path, const std::vector<ParaObject>& pairs, std::string_view key) {
    const Settings& settings = game_.settings();
    std::string body = fmt::format("vs={}&svid={}&ga={}&lang={}&ff={}", kProtocolVersion, player_.serverId,
                                   player_.gaId, player_.languageCode, escapeFormValue(settings.get("ff")));
    for (const ParaObject& pair : pairs) body.append("&").append(pair.name).append("=").append(pair.value);
    body.append("&key=").append(key);

    std::string url = settings.get("serverBaseUrl");
    // Without a base address the URL stays empty instead of becoming a bare path.
    if (!url.empty()) url += path;
    // Taken at sending time, because another character may be in play when the reply arrives.
    const Asked asked{{numberIn(pairs, "type"), numberIn(pairs, "page")}, currentCharacter()};
    http_.post(std::move(url), std::move(body), alive_,
               [this, asked](const HttpResponse& response) { receiveProcess(response, asked); });
}

ServerLink::Identity ServerLink::currentCharacter() const {
    const CharObject* character = player_.currentChar;
    return character ? Identity{character->slotId, character->idrd} : Identity{};
}

void ServerLink::receiveProcess(const HttpResponse& response, const Asked& asked) {
    const bool isLost = !response.succeeded() || response.body.empty();
    if (isLost || isWebPage(response.body)) {
        if (player_.showNetErrors) game_.openMessage(isLost ? Text::NoConnection : Text::UnexpectedAnswer);
        return delegate_.removeLoading(true);
    }

    ReceiveObject reply = parseReply(response.body);
    reply.askedPage = asked.page;
    logText("Receive =%d   %d", reply.answerType, reply.errorCode);
    const bool isHandled = isUsable(reply);
    // The server's own text goes before the general one, ignores `showNetErrors`, and is shown
    // beside a usable reply too.
    if (!reply.message.empty()) {
        game_.openMessage(reply.message);
    } else if (!isHandled && player_.showNetErrors) {
        game_.openMessage(Text::UnexpectedAnswer);  // Otherwise the player would be left waiting for nothing.
    }
    // A reward is dropped if the slot or the id differs from the sender's, yet still counts as
    // handled, so removeLoading gets false.
    const bool isAnothersReward =
        isOneOf(reply.answerType, ReplyType::Gift, ReplyType::Attendance) && asked.by != currentCharacter();
    if (isHandled && !isAnothersReward) delegate_.receiveData(reply);
    delegate_.removeLoading(!isHandled);
}

}  // namespace velor
