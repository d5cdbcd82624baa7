#pragma once

#include "core/player_class.h"
#include "support/world_journey.h"

namespace velor {

/// A `WorldJourney` that drags items about. The points are those of a screen of the design's shape.
class InventoryJourney : public WorldJourney {
protected:
    using WorldJourney::WorldJourney;

    static constexpr Vec2 kWeaponSlot{550, 355};
    static constexpr Vec2 kOffHandSlot{716, 355};
    static constexpr Vec2 kWingSlot{704, 420};
    static constexpr Vec2 kCompanionSlot{550, 420};
    /// Between the windows, on the map.
    static constexpr Vec2 kGround{400, 300};

    static Vec2 gridCell(Vec2 first, int columns, int cell) {
        return first + Vec2(cell % columns, -(cell / columns)) * 30.0f;
    }
    static Vec2 bagCell(int cell) { return gridCell({528, 245}, bag::kColumns, cell); }
    static Vec2 chestCell(int cell) { return gridCell({62, 420}, 8, cell); }

    /// Enters the world with a closed bag that is empty.
    testing::AssertionResult startEmpty(HeroClass heroClass = HeroClass::Knight, int level = 200,
                                        int mapId = mapid::kMainTown) {
        const testing::AssertionResult started = start(heroClass, level, mapId);
        if (!started) return started;
        player().bagItems.clear();
        player().bagCells.fill(false);
        scene().actionDelegate(Action::RefreshRing, RingPart::Consumables);
        return started;
    }
    testing::AssertionResult openBag() { return play("tap @btoption2.png"); }
    void dragFromBag(const ItemObject& item, Vec2 to) { driver.drag(bagCell(item.cell), to); }
    /// Starts a drag with the first finger, and leaves the finger down.
    void lift(Vec2 from, Vec2 to) {
        driver.touch(TouchPhase::Began, from);
        driver.touch(TouchPhase::Moved, to);
        driver.step();
    }
};

}  // namespace velor
