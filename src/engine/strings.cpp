/*
 * Formats, cuts, decodes, splits and parses text that may be malformed, giving a fallback or an
 * empty optional instead of an error. Formatting finds each '%', reads a conversion there and
 * matches it to the type of the next argument before fmt prints it. The number parsers share one
 * template, and the splitting functions share one set of white space with trimmed().
 */
#include "engine/strings.h"

#include <charconv>

#include <fmt/printf.h>

#include "engine/numbers.h"

namespace velor {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr std::string_view kSpace = " \t\r\n";

bool isContinuationByte(char byte) {
    // In UTF-8 the bytes after a character's first have the bits 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// For "%-5.2f" the flags are "-5.2", the letter is 'f' and the length is 6, counted from the '%'.
struct Conversion {
    std::string_view flags;  ///< with width and precision
    char letter;
    std::size_t length;
};

/// Reads the conversion whose '%' begins `text`. A space is no flag here, so that "5% damage" is plain text.
std::optional<Conversion> readConversion(std::string_view text) {
    // Bounds the padding that a format can ask for: "%9999d" is read, but "%10000d" stays plain
    // text.
    constexpr std::size_t kLongestFlags = 4;
    const std::size_t flagsEnd = text.find_first_not_of("+-.0123456789", 1);
    const std::size_t letterAt = text.find_first_not_of("lh", flagsEnd);
    if (letterAt == std::string_view::npos || flagsEnd - 1 > kLongestFlags) return std::nullopt;
    if (!isOneOf(text[letterAt], 'd', 'i', 'u', 'x', 'X', 'f', 'g', 's')) return std::nullopt;
    return Conversion{text.substr(1, flagsEnd - 1), text[letterAt], letterAt + 1};
}

template <class T>
std::string printOne(std::string_view flags, char letter, T value) {
    // Flags come from data, and fmt throws on those it rejects; the value is then shown without
    // them.
    try {
        return fmt::sprintf("%" + std::string(flags) + letter, value);
    } catch (const fmt::format_error&) {
        return fmt::to_string(value);
    }
}

std::string convert(const Conversion& conversion, const FormatArgument& argument) {
    const bool wantsReal = isOneOf(conversion.letter, 'f', 'g');
    if (const auto* text = std::get_if<std::string_view>(&argument.value)) {
        return conversion.flags.empty() ? std::string(*text) : printOne(conversion.flags, 's', *text);
    }
    if (const auto* real = std::get_if<double>(&argument.value)) {
        // A real number under an integer letter keeps its fraction: 2.5 under "%d" prints 2.5.
        return printOne(conversion.flags, wantsReal ? conversion.letter : 'g', *real);
    }
    const std::int64_t whole = std::get<std::int64_t>(argument.value);
    if (wantsReal) return printOne(conversion.flags, conversion.letter, static_cast<double>(whole));
    // Narrowed to 32 bits, so -1 under "%x" prints ffffffff and not sixteen digits.
    if (isOneOf(conversion.letter, 'u', 'x', 'X') && whole < 0) {
        return printOne(conversion.flags, conversion.letter, static_cast<std::uint32_t>(whole));
    }
    if (conversion.flags.empty() && conversion.letter == 'd') return std::to_string(whole);
    // A whole number under "%s" prints as a decimal.
    return printOne(conversion.flags, conversion.letter == 's' ? 'd' : conversion.letter, whole);
}

template <class Number>
std::optional<Number> parse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must reach the end of the text, so "12px" fails. So do an empty text, a leading
    // space or '+', and a value too large for the type.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

// Each round takes at least the '%' off the format, so the loop ends. With 50 as the sole
// argument, "%d%% of %s" gives "50% of %s": the first conversion takes the argument, the pair
// becomes one '%', and the last is copied as written. Surplus arguments are ignored.
std::string formatTextList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    const FormatArgument* next = arguments.begin();
    for (std::size_t percent; (percent = format.find('%')) != std::string_view::npos;) {
        result += format.substr(0, percent);
        format.remove_prefix(percent);
        if (const auto conversion = readConversion(format); conversion && next != arguments.end()) {
            result += convert(*conversion, *next++);
            format.remove_prefix(conversion->length);
        } else {
            result += '%';
            format.remove_prefix(format.starts_with("%%") ? 2 : 1);
        }
    }
    return result += format;
}

std::string cutUtf8(std::string_view text, std::size_t maxBytes) {
    // Past this check text[maxBytes] exists: it is the first byte left out. While it is a
    // continuation byte the cut would split a character, so the cut moves back; a two-byte
    // character cut at 1 leaves nothing.
    if (text.size() <= maxBytes) return std::string(text);
    while (maxBytes > 0 && isContinuationByte(text[maxBytes])) --maxBytes;
    return std::string(text.substr(0, maxBytes));
}

char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // Bytes 80 to BF only continue a character, C0 and C1 could only begin overlong forms, and
    // those above F4 lie beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. For E2 82 AC
    // that is 2, then 0x82, then 0x20AC, the euro sign.
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that does not fit stays in the text, so the next call starts with it.
        if (text.empty() || !isContinuationByte(text.front())) return kReplacementCharacter;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpace);
    // With only white space there is no first character, and substr would throw on npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parse<std::int64_t>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text);
}

// Gives one piece more than there are separators, so an empty text gives one empty piece. The
// pieces point into the caller's characters and must not outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    // At the end of the text the searches return npos, which is not below the size and so ends the
    // loop; substr clamps the last word's length.
    for (std::size_t start = text.find_first_not_of(kSpace); start < text.size();) {
        const std::size_t end = text.find_first_of(kSpace, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kSpace, end);
    }
    return words;
}

}  // namespace velor
