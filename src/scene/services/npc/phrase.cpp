/*
 * Turns a phrase's stored ids into names only when it is read, so the same phrase follows the
 * player's language and data.
 */
#include "scene/services/npc/phrase.h"

#include "core/names.h"
#include "engine/strings.h"

namespace velor {
namespace {

// std::visit needs an overload for each alternative of Word, so a new alternative calls for one
// here.
struct Reader {
    const PlayerClass& player;

    std::string_view operator()(std::string_view word) const { return word; }
    std::string_view operator()(Text text) const { return player.getText(text); }
    std::string_view operator()(ItemName item) const { return itemName(player, item.id); }
    std::string_view operator()(NpcName npc) const { return nameIn(player.npcOpens, npc.id); }
    std::string_view operator()(MapName map) const { return nameIn(player.worldObjects, map.id); }
    std::string_view operator()(HeroClass heroClass) const { return nameIn(player.heroOpens, heroClass); }
    std::string_view operator()(Bilingual word) const { return player.inLanguage(word.vietnamese, word.english); }
};

}  // namespace

std::string Phrase::read(const PlayerClass& player) const {
    const auto word = [&](std::size_t index) { return std::visit(Reader{player}, words_[index]); };
    // Three words are passed whatever the format uses; unused places hold an empty view.
    return formatText(format_, word(0), word(1), word(2));
}

}  // namespace velor
