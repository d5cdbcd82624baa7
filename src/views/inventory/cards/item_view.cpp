/*
 * Shows item cards and previews in a view and lets the player buy from the preview. Both setItem
 * methods check their input first and return false before anything is shown. A preview keeps the
 * id of its definition in sealed state, and the buy button later reads it back from there.
 */
#include "views/inventory/cards/item_view.h"

#include "core/definitions/static_checks.h"
#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "engine/strings.h"
#include "views/inventory/cards/cards.h"

namespace velor {

bool ItemView::setItem(const ItemObject& item, bool own, Vec2 point, const ItemList& list) {
    // Another player's item may come from other data.
    const ItemObjectOpen* definition =
        own ? player().itemOpens.find(item.itemId) : player().itemOpens.findForeign(item.itemId);
    // The seals of definition and item are tested only for an own item; another player's needs no
    // more than a definition.
    if (!definition || (own && !(isSealed(*definition) && game().isSealed(item)))) return false;
    show(itemCard(player(), item, *definition, own, list), point, {});
    return true;
}

bool ItemOpenView::setItem(const ItemObjectOpen& definition, Vec2 point, PreviewMode mode) {
    constexpr Margins kAbovePurchase{.bottom = 82};
    if (!isSealed(definition)) return false;
    shown_.edit()->id = definition.id;

    const bool forSale = isSoldForHonour(definition);
    show(itemPreview(player(), definition, mode, game().random()), point, forSale ? kAbovePurchase : Margins{});
    // addPurchase places its controls by size(), so it runs after show, which also got the bottom
    // margin for them.
    if (forSale) addPurchase(definition.marker);
    return true;
}

void ItemOpenView::addPurchase(int price) {
    const float middle = size().x / 2;
    const bool affordable = player().currentChar->honour >= price;

    addSprite({.at = {middle, 53}}, "mvitemnamehk.png").setSize({size().x, 40});
    // The honour icon is placed from this label's right edge, so the label has to be added first.
    const Label& label = addLabel({.at = {middle - 3, 62}, .color = affordable ? color::kMagenta : color::kRed},
                                  formatText("%s: %d", text(Text::Price), price));
    addSprite({.at = {label.boundingBox().right() + 13, 62}, .scale = 0.65f}, "mvvinhdu.png");
    addLabel({.at = {middle, 42}}, formatText("(%s: %s)", text(Text::Gain), itemName(player(), item::kSetBox)));
    addButton({.at = {middle, 17}, .scale = 0.8f}, Text::Buy, [this] { menuSellCallback(); })
        .setCaptionScale(0.65f)
        .setEnabled(affordable);
}

void ItemOpenView::menuSellCallback() {
    // If the sealed id no longer holds, nothing is bought and the view stays open.
    if (!shown_.holds()) return;
    owner().actionDelegate(Action::BuyGoldenItem, shown_->id);
    close();
}

}  // namespace velor
