#include "scene/windows/info_popups.h"

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/sounds.h"
#include "scene/windows/inventory_windows.h"
#include "views/misc/progress_view.h"
#include "views/misc/using_item.h"
#include "world/maps/map_services.h"

namespace velor {

void showItemCard(city& scene, const ItemPtr& item, bool own, Vec2 /*point*/, const ItemList& /*list*/) {
    scene.windows().close(WindowTag::Info);
    if (!item) return;
    if (own && item->itemLocation == Location::Bag) {
        if (item->itemId == item::kExtraChestKey) openCube(scene, Location::SecondChest);
        if (item->itemId == item::kPortableChest) openCube(scene, Location::ThirdChest);
    }
    // PENDING(ItemView): open<ItemView>(); close WindowTag::Info again unless setItem(item, own, point, list).
}

void showSkillCard(city& /*scene*/, const SkillPtr& /*skill*/, bool /*own*/, Vec2 /*point*/) {
    // PENDING(SkillView): open<SkillView>(), then setSkill(skill, own, point).
}

void showItemPreview(city& /*scene*/, const ItemObjectOpen& /*definition*/, Vec2 /*point*/, PreviewMode /*mode*/) {
    // PENDING(ItemOpenView): open<ItemOpenView>(), then setItem(definition, point, mode).
}

void showSkillPreview(city& /*scene*/, const SkillObjectOpen& /*definition*/, Vec2 /*point*/) {
    // PENDING(SkillOpenView): open<SkillOpenView>(), then setItem(definition, point).
}

void showProgress(city& scene, TimedAction action, int value) {
    scene.windows().open<ProgressView>(action, value);
}

void countProgressSecond(city& scene) {
    if (auto* bar = scene.windows().find<ProgressView>()) bar->countSecond();
}

void closeProgress(city& scene) {
    if (scene.windows().find<ProgressView>()) scene.windows().close(WindowTag::Info);
}

void finishProgress(city& scene, TimedAction action, int value) {
    scene.windows().close(WindowTag::Info);
    if (action == TimedAction::OpenMapChest) openMapChest(scene.world(), value);
}

void toggleConsumables(city& scene) {
    scene.game().openSound(sound::kClick);
    if (scene.windows().find<UsingItem>()) return scene.windows().close(WindowTag::Info);
    if (auto* panel = scene.windows().open<UsingItem>()) panel->setZ(UsingItem::kZ);
}

}  // namespace velor
