/*
 * Offers four consumables with their counts in the bag and hands the chosen item to the owner for
 * use. Counts and enabled states are taken once, while the window is built.
 */
#include "views/misc/using_item.h"

#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/widgets/control_object.h"
#include "engine/strings.h"
#include "rules/belongings.h"

namespace velor {

UsingItem::UsingItem(ActionDelegate& owner) : WorldPopup(owner, kTag) {
    // Only the Vietnamese panel warns, in a taller pane.
    const bool warns = player().isVietnamese();
    // Heights count from the bottom, so the buttons keep their places in both panes, and the
    // warning at 165 fits only into the taller one.
    setWindow("bgmask.png", {150, warns ? 190.0f : 150.0f}, {535, 210});
    if (warns) {
        Label& warning = addParagraph({.at = {7, 165}, .anchor = anchor::kLeft, .color = color::kMagenta},
                                      "Thoát nhân vật thì vật phẩm sẽ mất tác dụng", 140);
        fitParagraph(warning, 140, 44);
    }
    addLabel({.at = {7, 133}, .anchor = anchor::kLeft}, Text::Item);
    addItemButton({30, 100}, item::kStaminaPotion);
    addItemButton({75, 100}, item::kExpBooster);
    addItemButton({120, 100}, item::kLuckBooster);
    addItemButton({30, 45}, item::kPetBooster);
}

void UsingItem::addItemButton(Vec2 at, int itemId) {
    const int count = countInBag(player(), itemId);
    auto& button = menu().add<ControlObject>({.at = at}, "btskillcontrol12.png", [this, itemId] { use(itemId); });
    button.setSize({40, 40});
    button.setIcon(formatText("itemicon%d.png", itemId));
    button.setEnabled(count > 0);
    // Under the middle of the button, in the button.
    const Vec2 countAt = button.size() * 0.5f - Vec2{0, 30};
    // The place comes to {20, 20} - {0, 30} = {20, -10}, just below the button's lower edge.
    velor::addLabel(button, {.at = countAt, .z = 20, .color = color::ofRequirement(count > 0)}, std::to_string(count),
                    font::kNumber);
}

void UsingItem::use(int itemId) {
    // Looked up again at the press, as the bag may have changed since the count. If nothing is
    // found, nothing is used.
    if (const ItemPtr item = findSealedInBag(player(), itemId)) owner().useConsumable(item);
    closeInfo();
}

}  // namespace velor
