/*
 * Lays out the two panels of worn items and decides which slot takes which item. Both panels are
 * WornSlots over the same list of worn items, told apart by their slot table and the number of
 * their first cell. A drop is answered by WornSlots::setTouchEnd, which finds the cell, checks the
 * item's definition and asks fitsSlot about the kind of that slot. The extra panel also has a pet
 * button, which updateView shows or hides.
 */
#include "views/inventory/equipment_panels.h"

#include <algorithm>
#include <array>

#include "core/definitions/static_checks.h"
#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "engine/strings.h"
#include "rules/items/requirements.h"
#include "rules/stats/pet_stats.h"

namespace velor {
namespace {

using enum ItemKind;

// Both in the order of core/ids/slots.h.
constexpr std::array<Slot, slot::kHeroPanelCount> kHeroSlots{{
    {Weapon, {50, 355}},
    {Shield, {216, 355}},
    {Amulet, {91.5f, 395}},
    {Ring, {91.5f, 320}},
    {Ring, {174.5f, 320}},
    {Helmet, {133, 420}},
    {Armour, {133, 355}},
    {Gloves, {50, 290}},
    {Boots, {216, 290}},
    {Trousers, {133, 290}},
    {Wings, {204, 420}},
    {Companion, {50, 420}},
}};

// The first entry belongs to cell slot::kFirstExtra, so a changed order would give worn items
// other slots. The array's size comes from the slot ids: a table that is too long does not
// compile, but one that is too short does, and ends in default entries.
constexpr std::array<Slot, slot::kExtraPanelCount> kExtraSlots{{
    {Charm, {30, 325}},
    {Charm, {65, 325}},
    {Charm, {100, 325}},
    {Charm, {135, 325}},
    {Charm, {170, 325}},
    {Charm, {30, 290}},
    {Charm, {65, 290}},
    {Charm, {100, 290}},
    {Charm, {135, 290}},
    {Charm, {170, 290}},
    {OptionTalisman, {60, 410}},
    {SkillTalisman, {140, 410}},
    {Manual, {60, 205}},
    {Pet, {140, 205}},
}};

// The set sword counts as one-handed whatever its marker says.
bool isOneHanded(const ItemObjectOpen& definition) {
    return definition.marker == kOffHandMarker || definition.id == item::kSetSword;
}

}  // namespace

// The span stays valid for the whole run, because the table is a constant at namespace scope.
std::span<const Slot> heroSlots() {
    return kHeroSlots;
}

// Normally the item's kind must equal the slot's. The exception is the shield slot of a class that
// dual wields: a one-handed weapon differs in kind there but passes as the second weapon. The
// hero's requirements are checked in both cases.
bool fitsSlot(const HeroObject& hero, const ItemObject& item, const ItemObjectOpen& definition, ItemKind slotKind) {
    const bool isSecondWeapon = slotKind == Shield && dualWields(hero.heroClass) && isOneHanded(definition);
    return (definition.kind == slotKind || isSecondWeapon) && checkValid(hero, definition, item);
}

WornSlots::WornSlots(const PlayerClass& player, std::span<const Slot> slots, int firstCell)
    : SlotPanel(player, slots, firstCell) {
    showAll(player.wornItems, Location::WornByHero);
}

std::optional<ItemPlace> WornSlots::setTouchEnd(const ItemObject& item, Vec2 point) const {
    const std::optional<int> cell = slotAt(point);
    const ItemObjectOpen* definition = player().itemOpens.find(item.itemId);
    if (!cell || !definition || !isSealed(*definition)) return std::nullopt;
    if (!fitsSlot(player().hero(), item, *definition, kindOf(*cell))) return std::nullopt;
    // A taken slot refuses the drop, so there is no swapping: the worn item has to come off first.
    if (isSlotTaken(player().wornItems, Location::WornByHero, *cell)) return std::nullopt;
    return ItemPlace{Location::WornByHero, *cell};
}

BagViewHero::BagViewHero(const PlayerClass& player) : WornSlots(player, kHeroSlots, 0) {}

BagViewExpand::BagViewExpand(ActionDelegate& owner, Callback closed) : WorldPopup(owner, WindowTag::Bag) {
    setWindow("formsarun2.png", {200, 480}, {-100, 240});
    addTitle(Text::Extra, kLowTitleDrop);
    addHeading(360, text(Text::Charm));
    addHeading(255, formatText("%s-%s", itemName(player(), item::kManual), itemName(player(), item::kPet)));
    slots_ = &add<WornSlots>({}, player(), kExtraSlots, slot::kFirstExtra);

    petButton_ = &addIconButton({.at = {170, 175}}, "btadd.png", "btadd_dis.png", [this] {
        closeInfo();
        report(BagChoice::Pet);
    });
    // The callback comes last because it is to remove the panel, and this lambda with it. Nothing
    // of the panel may be used after it.
    addCloseButton([this, closed = std::move(closed)] {
        closeInfo();
        closed();
    });
    // Has to follow the creation of both the slots and the button, since updateView uses both
    // pointers.
    updateView();
}

void BagViewExpand::updateView() {
    // A worn pet counts when its level line has reached kPetFightingLevel and this panel has an
    // icon for it.
    const bool offered = std::ranges::any_of(player().wornItems, [this](const ItemPtr& worn) {
        return worn->itemId == item::kPet && worn->lineCode(pet_line::kLevel) >= kPetFightingLevel &&
               slots_->iconOf(*worn);
    });
    petButton_->setVisible(offered);
    petButton_->setEnabled(offered);
}

void BagViewExpand::addHeading(float y, std::string_view heading) {
    // The panel is 200 wide, so 100 is its middle, and the limit of 160 on the label keeps a long
    // heading inside it.
    addSprite({.at = {100, y}}, "mvtitle.png").setScaleX(1.7f);
    addLabel({.at = {100, y}, .z = 5, .color = color::kOrange}, heading).shrinkToWidth(160);
}

}  // namespace velor
