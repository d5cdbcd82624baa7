/*
 * Cuts text into stripped fields or into words with number ranges written out, leaving it to
 * callers to judge what is not a number.
 */
#include "bake/pipeline/words.h"

namespace velor {

std::vector<std::string> splitFields(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (const std::string_view field : split(text, separator)) fields.emplace_back(trimmed(field));
    return fields;
}

std::vector<std::string> splitWithRanges(std::string_view text) {
    std::vector<std::string> words;
    for (const std::string& word : splitWords(text)) {
        const size_t dots = word.find("..");
        // Without dots this parses the whole word, but last stays empty, so the word is kept as it
        // is.
        const auto first = parseInt(word.substr(0, dots));
        const auto last = dots == std::string::npos ? std::nullopt : parseInt(word.substr(dots + 2));
        if (!first || !last) {
            words.push_back(word);
            continue;
        }
        // Both ends are included; a range that runs downwards, such as "6..3", gives nothing.
        for (int value = *first; value <= *last; ++value) words.push_back(std::to_string(value));
    }
    return words;
}

}  // namespace velor
