/*
 * Converts byte strings to and from base64 and XXTEA cipher text, and makes MD5 digests. The
 * cipher works on 32-bit words, so xxteaEncrypt packs the bytes into words and appends their
 * length before enciphering. xxteaDecrypt undoes this and uses the length twice: to notice a wrong
 * key or damage, and to cut off the padding.
 */
#include "engine/codec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/strings.h"
#include "engine/xxtea.h"

namespace velor {
namespace {

static_assert(std::endian::native == std::endian::little, "enciphered words are stored little-endian");

constexpr std::size_t kWordBytes = sizeof(std::uint32_t);

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::vector<std::uint32_t> toWords(std::string_view bytes) {
    // Rounds up, and the vector starts as zeros: 5 bytes fill 2 words, of which the last 3 bytes
    // stay zero.
    std::vector<std::uint32_t> words((bytes.size() + kWordBytes - 1) / kWordBytes);
    std::memcpy(words.data(), bytes.data(), bytes.size());
    return words;
}

std::string toBytes(const std::vector<std::uint32_t>& words, std::size_t length) {
    return {reinterpret_cast<const char*>(words.data()), length};
}

xxtea::Key toKey(std::string_view text) {
    xxtea::Key key{};
    std::copy_n(text.data(), std::min(text.size(), sizeof key), reinterpret_cast<char*>(key.data()));
    return key;
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
    // The extra byte is for the null that EVP_EncodeBlock writes after the text: 5 bytes need 8
    // characters, so 9 are reserved and the resize drops the last.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bytesOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string base64Decode(std::string_view text) {
    text = trimmed(text);
    // Counts from the first '=' to the end, or 0 without one: "QQ==" gives 2.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    if (text.empty() || text.size() % 4 != 0 || padding > 2 || (padding > 0 && text.back() != '=')) return {};

    std::string bytes(text.size() / 4 * 3, '\0');
    const int decoded = EVP_DecodeBlock(bytesOf(bytes), bytesOf(text), static_cast<int>(text.size()));
    if (decoded != static_cast<int>(bytes.size())) return {};
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" decodes to 3, of which 1 is real.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string xxteaEncrypt(std::string_view bytes, std::string_view key) {
    if (bytes.empty()) return {};
    std::vector<std::uint32_t> words = toWords(bytes);
    words.push_back(static_cast<std::uint32_t>(bytes.size()));
    xxtea::encipher(words, toKey(key));
    return toBytes(words, words.size() * kWordBytes);
}

std::string xxteaDecrypt(std::string_view bytes, std::string_view key) {
    // The least valid input is one word of data and the length word.
    if (bytes.size() < 2 * kWordBytes || bytes.size() % kWordBytes != 0) return {};
    std::vector<std::uint32_t> words = toWords(bytes);
    xxtea::decipher(words, toKey(key));
    const std::size_t room = bytes.size() - kWordBytes;
    const std::size_t length = words.back();
    // The length must end within the last data word. For 12 bytes of input, room is 8 and lengths
    // 5 to 8 pass.
    if (length > room || length + kWordBytes <= room) return {};
    return toBytes(words, length);
}

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    // Two digits a byte, so 10 gives "0a" and the text keeps its full width.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace velor
