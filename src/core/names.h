// The names of definitions, for messages that mention one by its id. Each is empty for an id without a definition.
#pragma once

#include <string_view>

#include "core/player_class.h"

namespace velor {

template <class Definition>
std::string_view nameIn(const DefinitionTable<Definition>& table, typename DefinitionTable<Definition>::Id id) {
    const Definition* definition = table.find(id);
    return definition ? std::string_view(definition->name) : std::string_view();
}

inline std::string_view itemName(const PlayerClass& player, int itemId) {
    return nameIn(player.itemOpens, itemId);
}

}  // namespace velor
