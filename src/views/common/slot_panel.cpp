/*
 * Makes one box for each slot of a table, in the table's order, with a look chosen by the kind of
 * item it takes. Cells are numbered from firstCell_ and boxes from 0, and the methods convert
 * between the two. The table is kept as a span, not copied, so it must outlive the panel.
 */
#include "views/common/slot_panel.h"

#include <algorithm>

#include "core/ids/items.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "views/item_icons.h"

namespace velor {
namespace {

/// The large slots of the body overlap at full size.
constexpr float kBodyScale = 0.8f;

}  // namespace

SlotLook SlotLook::of(ItemKind kind) {
    using enum ItemKind;
    if (isOneOf(kind, Amulet, Ring, Charm)) return {"mvitembag1.png", {30, 30}};
    if (isOneOf(kind, Weapon, Shield, Armour)) return {"mvitemct6.png", {60, 90}, kBodyScale};
    if (kind == Wings) return {"mvitemct6_n.png", {90, 60}, kBodyScale};
    // What is left is square: other equipment and the companion are drawn at 0.8, so 60 becomes
    // 48, and any other kind at full size.
    return {"mvitemct4.png", {60, 60}, isEquipment(kind) || kind == Companion ? kBodyScale : 1};
}

void addSlotOutline(Node& slot, ItemKind kind) {
    slot.add<Sprite>({.at = slot.size() / 2.0f, .z = -5}, formatText("itemtype%d.png", raw(kind)));
}

SlotPanel::SlotPanel(const PlayerClass& player, std::span<const Slot> slots, int firstCell)
    : ItemShelf(player), slots_(slots), firstCell_(firstCell) {
    for (const Slot& slot : slots) {
        const SlotLook look = SlotLook::of(slot.kind);
        BagBoxObject& made = addBox(slot.at, look.frame, look.size);
        made.setScale(look.scale);
        addSlotOutline(made, slot.kind);
    }
}

std::optional<int> SlotPanel::slotAt(Vec2 point) const {
    const std::optional<int> index = boxAt(point);
    // With a first cell of 100, box 3 is cell 103.
    return index ? std::optional(*index + firstCell_) : std::nullopt;
}

std::shared_ptr<BagItemObject> SlotPanel::makeIcon(const ItemObject& item, const ItemObjectOpen& definition) const {
    // With a first cell of 100 and 10 slots, cells 100 to 109 pass. The test keeps the index given
    // to box() within its range.
    if (item.cell < firstCell_ || item.cell >= firstCell_ + std::ssize(slots_)) return nullptr;
    const BagBoxObject& slot = box(item.cell - firstCell_);
    const bool isHeld = isOneOf(definition.kind, ItemKind::Weapon, ItemKind::Shield);
    auto icon =
        getBagItemObject(slot, item, definition, player().hero(), isHeld ? IconPlate::HandSlot : IconPlate::Footprint);
    icon->setPosition(slot.position());
    // The item keeps its size; only the plate behind it shrinks with the slot.
    setPlateScale(*icon, slot.scale().x);
    return icon;
}

// Asks the item list and not the panel's icons, so an item that has no icon still takes its slot.
bool isSlotTaken(const ItemList& items, Location location, int cell) {
    return std::ranges::any_of(
        items, [&](const ItemPtr& item) { return item->itemLocation == location && item->cell == cell; });
}

}  // namespace velor
