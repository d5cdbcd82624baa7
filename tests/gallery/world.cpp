// The maps, and the heroes on them.
#include "world/world.h"

#include "core/ids/mounts.h"
#include "engine/strings.h"
#include "gallery.h"

namespace velor {
namespace {

TEST_P(Gallery, Maps) {
    ASSERT_TRUE(startVeteran(HeroClass::Knight, 300));
    for (const WorldObject& map : player().worldObjects) {
        scene().world().goTo(map.id);
        shoot(formatText("maps/%03d", map.id), 1.2f);
        closeWindows();
    }
}

TEST_P(Gallery, Heroes) {
    // Map ids, one for each class in turn, so the list must be at least as long as kHeroClasses.
    constexpr int kFields[] = {9, 15, 19, 13, 59, 17, 14};
    for (int turn = 0; const HeroClass heroClass : kHeroClasses) {
        driver.launch();
        ASSERT_TRUE(startVeteran(heroClass, 220));
        shoot(formatText("heroes/town_%d", heroClass));

        const ItemPtr mount = wear(item::kMount, slot::kCompanion);
        // Kinds count from 1 and start over after kWarHorse, so any number of classes gets a valid
        // one.
        mount->lineValue(mount::kKindLine) = turn % mount::kWarHorse + 1;
        game().reseal(*mount);
        ASSERT_TRUE(play("launch\nresume"));
        // `turn` moves on only here, after the mount has used it, so that mount and field go by
        // the same turn.
        scene().world().goTo(kFields[turn++]);
        shoot(formatText("heroes/riding_%d", heroClass), 1.2f);
        ASSERT_TRUE(play("auto on"));
        shoot(formatText("heroes/fighting_%d", heroClass), 6);
    }
}

}  // namespace
}  // namespace velor
