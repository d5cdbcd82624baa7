#pragma once

#include <string>
#include <string_view>

namespace velor::server {

/// A salted Argon2 hash, as text. Empty when there is not the memory for it.
std::string hashPassword(std::string_view password, bool cheap);
bool matchesHash(std::string_view password, const std::string& hash);

}  // namespace velor::server
