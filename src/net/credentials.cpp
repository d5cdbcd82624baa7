/*
 * Tests a typed credential in two steps, its form first and then, for a password, a short list of
 * refused ones, and returns the first objection as a text to show.
 */
#include "net/credentials.h"

#include "core/credential_rule.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "engine/strings.h"

namespace velor {

std::optional<std::string> objectionTo(const PlayerClass& player, Credential field, std::string_view text) {
    const bool isPassword = field == Credential::Password;
    if (!isWellFormedCredential(text)) {
        return formatText("%s: %s", player.getText(isPassword ? Text::Password : Text::UserName),
                          player.getText(Text::InputRule));
    }
    // A user name "qwerty" is not refused here.
    if (isPassword && isOneOf(text, "123456", "111111", "qwerty", "abc123")) return player.getText(Text::WeakPassword);
    return std::nullopt;
}

}  // namespace velor
