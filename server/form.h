#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace velor::server {

/// The fields of a request. Reading one that is missing or out of bounds gives 0 or "" and marks the form as faulty,
/// so a handler reads all that it needs and then asks once.
class Form {
public:
    /// Of an application/x-www-form-urlencoded body. A field that comes twice makes it faulty.
    explicit Form(std::string_view body);

    std::string_view text(const std::string& name, std::size_t maxBytes);
    std::int64_t integer(const std::string& name, std::int64_t least = INT32_MIN, std::int64_t most = INT32_MAX);

    /// Whether every field read so far was sound, and the form's key is the digest of `keyed`.
    bool isSound(std::string_view keyed);
    bool isVietnamese() const;

    /// The first field of that name in the body, decoded, without reading the rest; empty when it has none.
    static std::string peek(std::string_view body, std::string_view name);

private:
    std::map<std::string, std::string> fields_;
    bool isFaulty_ = false;
};

}  // namespace velor::server
