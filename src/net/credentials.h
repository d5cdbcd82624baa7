// What may be typed as a user name or a password.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velor {

struct PlayerClass;

enum class Credential { UserName, Password };

/// Why the text cannot serve, in the player's language; nothing when it can.
std::optional<std::string> objectionTo(const PlayerClass& player, Credential field, std::string_view text);

}  // namespace velor
