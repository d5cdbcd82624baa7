#include "bake/pipeline/words.h"

#include <algorithm>
#include <charconv>

namespace velor {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

template <typename Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::string_view stripBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> splitFields(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        fields.emplace_back(stripBlanks(text.substr(start, end - start)));
        start = end + 1;
    }
    return fields;
}

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(kBlanks); start < text.size();) {
        const size_t end = text.find_first_of(kBlanks, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, end);
    }
    return words;
}

std::optional<int> wordToInteger(std::string_view text) {
    return parseWhole<int>(text);
}

std::optional<float> wordToNumber(std::string_view text) {
    return parseWhole<float>(text);
}

std::vector<std::string> splitWithRanges(std::string_view text) {
    std::vector<std::string> words;
    for (const std::string& word : splitWords(text)) {
        const size_t dots = word.find("..");
        const auto first = wordToInteger(word.substr(0, dots));
        const auto last = dots == std::string::npos ? std::nullopt : wordToInteger(word.substr(dots + 2));
        if (!first || !last) {
            words.push_back(word);
            continue;
        }
        for (int value = *first; value <= *last; ++value) words.push_back(std::to_string(value));
    }
    return words;
}

}  // namespace velor
