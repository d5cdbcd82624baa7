/*
 * Builds the card of an actual item by sending it to the rows for gear, pets or other goods. Gear
 * writes its own name; for the rest the name and description are written here before the branch
 * adds its rows. The price comes last, and only for an item in the bag.
 */
#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "views/inventory/cards/cards.h"
#include "views/inventory/cards/item_sections.h"

namespace velor {
namespace {

/// The kinds from the pet up to this one show their level.
constexpr ItemKind kLastKindWithLevel{52};

void openItemPrice(CardWriter& card, int price) {
    card.openLine();
    card.openRow({.text = formatText("%s: %d", card.text(Text::Receive), price),
                  .color = color::kGreen,
                  .tailFrame = "mvgold.png"});
    card.openItemTip(color::kGreen, Text::DragToSell);
}

}  // namespace

Card itemCard(const PlayerClass& player, const ItemObject& item, const ItemObjectOpen& definition, bool own,
              const ItemList& list) {
    CardWriter card(player);
    if (definition.kind <= ItemKind::LastCharm) {
        openEquipment(card, item, definition, list);
    } else {
        card.openItemTip(color::kYellow, definition.name);
        card.openLine();
        card.openItemDes(definition.description);
        // Relies on the order of the kinds: gear up to the last charm, then the pets, then goods.
        // A new kind's place in the enum decides its branch.
        if (definition.kind <= kLastKindWithLevel) {
            if (definition.requiredLevel >= 1) card.openItemUpc({prop::kRequiredLevel, definition.requiredLevel});
            openPetFamily(card, item, definition, own);
        } else {
            openGoods(card, item, definition);
        }
    }
    if (item.itemLocation == Location::Bag) openItemPrice(card, item.price);
    // Belonging to a set is what makes a card golden.
    return card.finish(definition.setId >= 1);
}

}  // namespace velor
