// The two panels of the bag window on which the hero's items are worn.
#pragma once

#include "views/common/slot_panel.h"
#include "views/item_window.h"
#include "views/world_popup.h"

namespace velor {

struct HeroObject;

/// The slots of the hero's body, where the bag shows them.
std::span<const Slot> heroSlots();

/// Whether the hero meets the item's requirements, and a slot of that kind takes it.
bool fitsSlot(const HeroObject& hero, const ItemObject& item, const ItemObjectOpen& definition, ItemKind slotKind);

/// Slots that show what the hero wears.
class WornSlots : public SlotPanel {
public:
    WornSlots(const PlayerClass& player, std::span<const Slot> slots, int firstCell);

    /// The slot under the point, if it is free and the item may be worn in it.
    std::optional<ItemPlace> setTouchEnd(const ItemObject& item, Vec2 point) const;
};

/// Weapons, armour, jewellery, wings and the companion, in the upper half of the bag window.
class BagViewHero : public WornSlots {
public:
    explicit BagViewHero(const PlayerClass& player);
};

/// Talismans, charms, the manual and the pet, in a panel that opens to the left of the bag window.
class BagViewExpand : public WorldPopup {
public:
    /// `closed` is to remove the panel.
    BagViewExpand(ActionDelegate& owner, Callback closed);

    WornSlots& slots() const { return *slots_; }
    /// Offers the pet window while a pet that is old enough for it is worn.
    void updateView() override;

private:
    void addHeading(float y, std::string_view heading);

    WornSlots* slots_;
    MenuItem* petButton_;
};

}  // namespace velor
