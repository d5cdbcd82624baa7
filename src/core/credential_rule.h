#pragma once

#include <string_view>

namespace velor {

/// The form of a user name and of a password, which the game and its server both hold to.
constexpr bool isWellFormedCredential(std::string_view text) {
    return text.size() >= 6 && text.size() <= 15 && text.find_first_of("\"%'()=") == std::string_view::npos;
}

}  // namespace velor
