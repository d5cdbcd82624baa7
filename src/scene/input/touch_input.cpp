/*
 * Decides who gets a touch that no button has taken. A new finger goes to the item windows, then
 * to any window that covers it, then to the joystick, and only what is left walks the hero. While
 * an item is dragged, movement belongs to the drag. Things on the map are tapped when the finger
 * is lifted, and only if neither the joystick, a drag nor a window has claimed it.
 */
#include "scene/input/touch_input.h"

#include "core/gameplay_delegate.h"
#include "core/ids/sounds.h"
#include "scene/city.h"
#include "scene/hud/control_move_play.h"
#include "scene/hud/hud_menu.h"
#include "scene/input/item_drag.h"
#include "scene/windows/window_stack.h"
#include "world/world.h"

namespace velor {
namespace {

/// How far a finger may slide and still tap.
constexpr float kTapSlack = 20;
/// How far from the hero things can be tapped; a tap beyond only walks.
constexpr float kReach = 120;

Vec2 designPoint(city& scene, const Touch& touch) {
    return scene.game().getPointScale(touch.location);
}

bool isFirstFinger(const Touch& touch) {
    return touch.index == 0;
}

void steer(city& scene) {
    MapClass& map = scene.world().map;
    map.heroMoveAngle(*map.heroActor, scene.joystick().getAngleMove());
}

void walkTo(MapClass& map, Vec2 point) {
    if (!map.heroActor->isHeld()) map.walkHeroTo(map.toMap(point));
}

void tapMap(city& scene, Vec2 point) {
    World& world = scene.world();
    MapClass& map = world.map;
    map.walkTarget = map.toMap(point);
    const Vec2 spot = map.walkTarget;
    if (!map.checkKhc(spot, kReach)) return;

    // The order settles overlaps, with one result for each tap: an item on the ground comes before
    // an NPC, and an NPC before a portal. lastHit is read right after the check that succeeded.
    if (world.drops.checkGetItem(spot)) {
        scene.game().openSound(sound::kAppear);
    } else if (map.checkOpen(spot)) {
        scene.openNpc(NpcChoice::Tap, map.lastHit->kind);
    } else if (map.checkPlace(spot)) {
        world.goTo(map.lastHit->kind, Arrival::Portal);
    }
}

}  // namespace

void touchBegan(city& scene, const Touch& touch) {
    // A further finger must not begin a new press or walk the hero while an item is being carried.
    if (scene.drag().isDragging()) return;
    const Vec2 point = designPoint(scene, touch);
    MapClass& map = scene.world().map;
    map.pressPoint = point;
    scene.windows().close(WindowTag::Info);
    if (scene.drag().press(point) || scene.windows().covers(point)) return;

    if (map.relaxing) scene.hud().menuRelaxCallback();
    scene.joystick().touchBegan(point, touch.serial) ? steer(scene) : walkTo(map, point);
}

void touchMoved(city& scene, const Touch& touch) {
    const Vec2 point = designPoint(scene, touch);
    ItemDrag& drag = scene.drag();
    // Comes before the drag test, so the movement that starts a drag also brings the icon from the
    // pressed point to the finger.
    if (isFirstFinger(touch)) drag.pull(point);
    if (drag.isDragging()) return drag.moveTo(point);
    if (scene.windows().covers(point)) return;
    scene.joystick().touchMove(point, touch.serial) ? steer(scene) : walkTo(scene.world().map, point);
}

void touchEnded(city& scene, const Touch& touch, bool alone) {
    const Vec2 point = designPoint(scene, touch);
    MapClass& map = scene.world().map;
    if (scene.joystick().touchEnd(touch.serial)) return map.standHero();
    if (alone && scene.joystick().forceEnd()) map.standHero();

    ItemDrag& drag = scene.drag();
    // Harmless after a drag, because pull() has used up the press and tap() finds none.
    if (isFirstFinger(touch)) drag.tap(point);
    if (drag.isDragging()) return drag.drop(point, isFirstFinger(touch));

    // touchBegan() closes the info window, so one that is open now came up during the touch. The
    // same lift must not also tap the map beneath it.
    if (scene.hasLeft() || scene.windows().isOpen(WindowTag::Info) || scene.windows().covers(point)) return;
    if (map.checkPress(point, kTapSlack)) tapMap(scene, point);
}

void touchCancelled(city& scene, const Touch& touch) {
    if (scene.joystick().touchEnd(touch.serial)) scene.world().map.standHero();
    scene.drag().forgetPress();
    // The item goes back to its window; the place where the finger was lost is not treated as a
    // drop.
    scene.drag().cancel();
}

}  // namespace velor
