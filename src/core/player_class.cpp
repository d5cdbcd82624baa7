#include "core/player_class.h"

namespace velor {

bool PlayerClass::hasText(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < texts.size() && !texts[static_cast<std::size_t>(id)].empty();
}

const std::string& PlayerClass::getText(int id) const {
    static const std::string kNone;
    if (hasText(id)) return texts[static_cast<std::size_t>(id)];
    missingTexts.report(id);
    return kNone;
}

}  // namespace velor
