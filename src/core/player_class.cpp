/*
 * Looks up numbered texts and words level labels in the player's language.
 */
#include "core/player_class.h"

#include "engine/strings.h"

namespace velor {

bool PlayerClass::hasText(int id) const {
    // An empty entry counts as missing, so getText reports its id as well.
    return id >= 0 && static_cast<std::size_t>(id) < texts.size() && !texts[static_cast<std::size_t>(id)].empty();
}

std::string PlayerClass::levelTag(int level) const {
    return formatText(inLanguage("Cấp %d", "Level %d"), level);
}

const std::string& PlayerClass::getText(int id) const {
    static const std::string kNone;
    if (hasText(id)) return texts[static_cast<std::size_t>(id)];
    missingTexts.report(id);
    return kNone;
}

}  // namespace velor
