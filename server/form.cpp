/*
 * Decodes a URL-encoded body into fields and checks each one as it is read. A single flag gathers
 * the faults of parsing and of reading, and nothing clears it. Handlers therefore read what they
 * need first and call `isSound` last, as it tells only of the faults found up to then.
 */
#include "server/form.h"

#include <charconv>

#include "engine/codec.h"
#include "engine/strings.h"

namespace velor::server {
namespace {

constexpr std::size_t kMostFields = 200;
constexpr std::size_t kLongestNumber = 20;
constexpr std::size_t kKeyBytes = 32;

// Succeeds only when all the digits are used up: "12" parses, but "12x" and "" do not, nor does a
// number too large for `Number`.
template <class Number>
bool parseWhole(std::string_view digits, Number& value, int base) {
    const char* const end = digits.data() + digits.size();
    const std::from_chars_result result = std::from_chars(digits.data(), end, value, base);
    return result.ec == std::errc() && result.ptr == end;
}

std::string decode(std::string_view encoded) {
    std::string decoded;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        unsigned char byte = 0;
        // "%41" becomes "A"; a '%' without two hexadecimal digits after it stays as it is.
        if (encoded[i] == '%' && i + 2 < encoded.size() && parseWhole(encoded.substr(i + 1, 2), byte, 16)) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += encoded[i] == '+' ? ' ' : encoded[i];
        }
    }
    return decoded;
}

}  // namespace

Form::Form(std::string_view body) {
    while (!body.empty() && !isFaulty_) {
        const std::string_view pair = body.substr(0, body.find('&'));
        // The last pair has no '&' after it to skip, hence the smaller of the two sizes.
        body.remove_prefix(std::min(body.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        // "a=1&&b=2" is faulty, as its empty pair has no '='. Decoding follows the splitting, so
        // an encoded '&' or '=' stays within its field.
        isFaulty_ = equals == std::string_view::npos || fields_.size() == kMostFields ||
                    !fields_.emplace(decode(pair.substr(0, equals)), decode(pair.substr(equals + 1))).second;
    }
}

std::string Form::peek(std::string_view body, std::string_view name) {
    while (!body.empty()) {
        const std::string_view pair = body.substr(0, body.find('&'));
        body.remove_prefix(std::min(body.size(), pair.size() + 1));
        // Asked for "user", this passes over "username=x", because the '=' must follow at once.
        if (pair.size() > name.size() && pair.starts_with(name) && pair[name.size()] == '=') {
            return decode(pair.substr(name.size() + 1));
        }
    }
    return "";
}

std::string_view Form::text(const std::string& name, std::size_t maxBytes) {
    const auto found = fields_.find(name);
    if (found != fields_.end() && found->second.size() <= maxBytes) return found->second;
    isFaulty_ = true;
    return "";
}

std::int64_t Form::integer(const std::string& name, std::int64_t least, std::int64_t most) {
    std::int64_t value = 0;
    if (parseWhole(text(name, kLongestNumber), value, 10) && value >= least && value <= most) return value;
    isFaulty_ = true;
    return 0;
}

bool Form::isSound(std::string_view keyed) {
    // `text` comes first because it may itself set `isFaulty_`.
    return text("key", kKeyBytes) == md5Hex(keyed) && !isFaulty_;
}

bool Form::isVietnamese() const {
    const auto found = fields_.find("lang");
    return found != fields_.end() && found->second == "1";
}

}  // namespace velor::server
