#pragma once

#include <string>
#include <string_view>

// Bytes travel as std::string. Decoding or deciphering empty, short or damaged input gives an empty result.
namespace velor {

/// The standard alphabet, padded, with no line breaks.
std::string base64Encode(std::string_view bytes);
std::string base64Decode(std::string_view text);

/// XXTEA. The key is cut or padded with zeros to 16 bytes; the byte length travels in a final word.
std::string xxteaEncrypt(std::string_view bytes, std::string_view key);
std::string xxteaDecrypt(std::string_view bytes, std::string_view key);

/// The digest as 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

}  // namespace velor
