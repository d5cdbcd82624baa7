#pragma once

#include <array>

#include "core/records/item_object.h"
#include "world/world_host.h"

namespace velor {

class ControlObject;
class Label;
class Menu;
class city;

/// The three buttons above the skill ring: the best healing potion in the bag, the best mana potion, and the return
/// scroll. A button's `controlId` is its item and its `controlIndex` the count that it shows.
class ConsumableButtons {
public:
    ConsumableButtons(city& scene, Menu& menu);

    /// Chooses the potions afresh and counts them.
    void refresh();
    /// Auto-play's use of a consumable. False makes it try the return scroll next.
    bool updateHpMp(AutoUse what);

private:
    struct Slot {
        ControlObject* button;
        Label* count;
    };

    void press(const Slot& slot);
    /// False when the button is not ready, or the bag has nothing for it.
    bool use(const Slot& slot);
    void keepBoosterRunning(int itemId);
    /// The first sound stack in the bag that is not being dragged.
    ItemPtr findUsable(int itemId) const;
    bool isPetrified() const;
    static void showCount(const Slot& slot, int count);

    city& scene_;
    std::array<Slot, 3> slots_{};
};

}  // namespace velor
