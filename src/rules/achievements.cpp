/*
 * Marks an achievement as done at most once, keeping its seal in step.
 */
#include "rules/achievements.h"

#include "core/definitions/static_checks.h"
#include "core/player_class.h"

namespace velor {

const ArchiObjectOpen* completeAchievement(PlayerClass& player, int id) {
    ArchiObjectOpen* achievement = player.archiOpens.find(id);
    // Checked before the change, since resealing an edited record would make the edit pass.
    if (!achievement || achievement->isDone || !isSealed(*achievement)) return nullptr;
    achievement->isDone = true;
    reseal(*achievement);
    return achievement;
}

}  // namespace velor
