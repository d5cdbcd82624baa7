#pragma once

#include <string_view>

#include "core/receive_object.h"

namespace velor {

/// Whether the text is a web page, as a proxy or a sign-in portal sends in the server's place.
bool isWebPage(std::string_view text);

/// Reads `{"t": type, "e": error, "m": message, "ct": {"a": [objects]}}`. Anything but a JSON object has no type.
ReceiveObject parseReply(std::string_view text);

/// Whether some handler can make use of the reply, and will give the screen its input back.
bool isUsable(const ReceiveObject& reply);

}  // namespace velor
