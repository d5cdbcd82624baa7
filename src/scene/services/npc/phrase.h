// Texts that are put together from the names in the game's data, written down before those are loaded.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "core/ids/heroes.h"

namespace velor {

enum class Text : int;
struct PlayerClass;

struct ItemName {
    int id;
};
struct NpcName {
    int id;
};
struct MapName {
    int id;
};
struct Bilingual {
    const char* vietnamese;
    const char* english;
};

using Word = std::variant<std::string_view, Text, ItemName, NpcName, MapName, HeroClass, Bilingual>;

/// `Phrase{Text::Craft, ItemName{item::kForgedRelic}}`, or with a format of its own:
/// `Phrase::formatted("%s [%s]", ...)`.
class Phrase {
public:
    Phrase(Word only) : words_{only} {}
    Phrase(Word first, Word second) : format_("%s %s"), words_{first, second} {}

    static Phrase formatted(std::string_view format, Word first, Word second = {}, Word third = {}) {
        Phrase phrase(first);
        phrase.format_ = format;
        phrase.words_ = {first, second, third};
        return phrase;
    }

    /// In the player's language. A name that the data lack is empty.
    std::string read(const PlayerClass& player) const;

private:
    std::string_view format_ = "%s";
    std::array<Word, 3> words_;
};

}  // namespace velor
