#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace velor {

/// One argument of `formatText`: a whole number, a real number or a text.
struct FormatArgument {
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FormatArgument(T number)
        : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, double, std::string_view> value;
};

std::string formatTextList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// printf for formats that come from data, so it cannot fail: a conversion with no argument left, or a stray '%',
/// stays as it is written, and an argument of another type than its conversion is shown in its own way.
template <class... Arguments>
std::string formatText(std::string_view format, const Arguments&... arguments) {
    return formatTextList(format, {FormatArgument(arguments)...});
}

/// The longest beginning of `text` that has at most `maxBytes` bytes and splits no character.
std::string cutUtf8(std::string_view text, std::size_t maxBytes);

/// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t takeCodePoint(std::string_view& text);

/// `text` without the white space at its ends.
std::string_view trimmed(std::string_view text);

/// The pieces between separators, empty ones too.
std::vector<std::string_view> split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string> splitWords(std::string_view text);

/// The number that is the whole of `text`.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

}  // namespace velor
