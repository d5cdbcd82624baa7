#include "scene/services/rebirth.h"

namespace velor {

void useRebirthItem(city& /*scene*/, RebirthKind /*kind*/) {
    // PENDING(resetHero): the tests of each kind, then resetHero and updateMonphai (hero/hero_figure.h has dressHero
    // and flashHero, HudMenu has showPortrait).
}

}  // namespace velor
