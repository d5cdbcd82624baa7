/*
 * Hashes passwords to text and checks them through libsodium, which each function initialises
 * first; a repeated sodium_init returns 1, so only a negative result is a failure.
 */
#include "server/passwords.h"

#include <array>

#include <sodium.h>

namespace velor::server {

std::string hashPassword(std::string_view password, bool cheap) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const bool isHashed =
        sodium_init() >= 0 &&
        crypto_pwhash_str(hash.data(), password.data(), password.size(),
                          cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0;
    return isHashed ? hash.data() : "";
}

// The text carries its own salt and cost limits, so cheap and dearer hashes are checked alike.
bool matchesHash(std::string_view password, const std::string& hash) {
    return sodium_init() >= 0 && crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace velor::server
