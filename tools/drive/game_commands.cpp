#include "drive/commands.h"

namespace velor {

std::span<const Command> gameCommands() {
    return {};  // PENDING(game commands): state, start, resume, give, gold, auto, npc, service, action
}

}  // namespace velor
