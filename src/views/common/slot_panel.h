#pragma once

#include <span>

#include "views/common/item_shelf.h"

namespace velor {

enum class ItemKind : int;

/// A place to wear one kind of item. Its frame and size follow from the kind.
struct Slot {
    ItemKind kind;
    Vec2 at;
};

struct SlotLook {
    static SlotLook of(ItemKind kind);

    std::string_view frame;
    Vec2 size;
    float scale = 1;
};

/// Hints, behind the slot's frame, at what belongs there.
void addSlotOutline(Node& slot, ItemKind kind);

/// The equipment slots of the hero or the pet. A worn item's `cell` is its slot's index plus `firstCell`.
class SlotPanel : public ItemShelf {
public:
    /// The table must outlast the panel.
    SlotPanel(const PlayerClass& player, std::span<const Slot> slots, int firstCell = 0);

    /// The `cell` of the slot under the point.
    std::optional<int> slotAt(Vec2 point) const;
    ItemKind kindOf(int cell) const { return slots_[static_cast<std::size_t>(cell - firstCell_)].kind; }

private:
    std::shared_ptr<BagItemObject> makeIcon(const ItemObject& item, const ItemObjectOpen& definition) const override;

    std::span<const Slot> slots_;
    int firstCell_;
};

/// Whether one of `items` lies in that slot.
bool isSlotTaken(const ItemList& items, Location location, int cell);

}  // namespace velor
