/*
 * Shows item cards, skill cards, previews, the progress bar and the booster panel, which all share
 * WindowTag::Info. Closing by that tag hits whichever popup is open, so code that means one kind
 * of popup looks for its type first. A card is opened and then filled, and is closed again if it
 * cannot be filled.
 */
#include "scene/windows/info_popups.h"

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/sounds.h"
#include "scene/windows/inventory_windows.h"
#include "views/inventory/cards/item_view.h"
#include "views/inventory/cards/skill_view.h"
#include "views/misc/progress_view.h"
#include "views/misc/using_item.h"
#include "world/maps/map_services.h"

namespace velor {

void showItemCard(city& scene, const ItemPtr& item, bool own, Vec2 point, const ItemList& list) {
    // Comes before the test for null, so that showing no item simply closes the open popup.
    scene.windows().close(WindowTag::Info);
    if (!item) return;
    // Only the player's own item in the bag opens its chest; the same item seen elsewhere just
    // shows its card. openCube ignores the call while a chest is open.
    if (own && item->itemLocation == Location::Bag) {
        if (item->itemId == item::kExtraChestKey) openCube(scene, Location::SecondChest);
        if (item->itemId == item::kPortableChest) openCube(scene, Location::ThirdChest);
    }
    auto* card = scene.windows().open<ItemView>();
    if (card && !card->setItem(*item, own, point, list)) scene.windows().close(WindowTag::Info);
}

void showSkillCard(city& scene, const SkillPtr& skill, bool own, Vec2 point) {
    auto* card = scene.windows().open<SkillView>();
    if (card && !card->setSkill(skill, own, point)) scene.windows().close(WindowTag::Info);
}

void showItemPreview(city& scene, const ItemObjectOpen& definition, Vec2 point, PreviewMode mode) {
    auto* preview = scene.windows().open<ItemOpenView>();
    if (preview && !preview->setItem(definition, point, mode)) scene.windows().close(WindowTag::Info);
}

void showSkillPreview(city& scene, const SkillObjectOpen& definition, Vec2 point) {
    if (auto* preview = scene.windows().open<SkillOpenView>()) preview->setItem(definition, point);
}

void showProgress(city& scene, TimedAction action, int value) {
    scene.windows().open<ProgressView>(action, value);
}

void countProgressSecond(city& scene) {
    if (auto* bar = scene.windows().find<ProgressView>()) bar->countSecond();
}

void closeProgress(city& scene) {
    // The tag alone could belong to an item card, which must stay open.
    if (scene.windows().find<ProgressView>()) scene.windows().close(WindowTag::Info);
}

void finishProgress(city& scene, TimedAction action, int value) {
    // The bar goes first, then the action it stood for; value is the chest that openMapChest gets.
    scene.windows().close(WindowTag::Info);
    if (action == TimedAction::OpenMapChest) openMapChest(scene.world(), value);
}

void menuItemEpandCallback(city& scene) {
    scene.game().openSound(sound::kClick);
    // A second press closes the panel. Another popup under the same tag is not taken for it, and
    // the panel is then opened as usual.
    if (scene.windows().find<UsingItem>()) return scene.windows().close(WindowTag::Info);
    if (auto* panel = scene.windows().open<UsingItem>()) panel->setZ(UsingItem::kZ);
}

}  // namespace velor
