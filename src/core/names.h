// The names of definitions, for messages that mention one by its id. Each is empty for an id without a definition.
#pragma once

#include <string>

#include "core/player_class.h"

namespace velor {

/// For an id that the game names, which is logged as missing when the table lacks it.
template <class Definition>
const std::string& nameIn(const DefinitionTable<Definition>& table, typename DefinitionTable<Definition>::Id id) {
    static const std::string kNoName;
    const Definition* definition = table.find(id);
    return definition ? definition->name : kNoName;
}

/// For an id from outside, which the table need not have.
template <class Definition>
const std::string& foreignNameIn(const DefinitionTable<Definition>& table,
                                 typename DefinitionTable<Definition>::Id id) {
    static const std::string kNoName;
    const Definition* definition = table.findForeign(id);
    return definition ? definition->name : kNoName;
}

inline const std::string& itemName(const PlayerClass& player, int itemId) {
    return nameIn(player.itemOpens, itemId);
}

}  // namespace velor
