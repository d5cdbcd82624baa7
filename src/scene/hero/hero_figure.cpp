/*
 * Keeps the wings, weapons and mount of the hero's figure in step with the character record. Wings
 * and weapons are read from that record, while the kind of mount is passed in. The wing and mount
 * functions share the flag `mountOn`: one places new wings by it, the other updates it and shifts
 * what already floats about the hero.
 */
#include "scene/hero/hero_figure.h"

#include "core/figures/figures.h"
#include "core/figures/hero_gear.h"
#include "core/player_class.h"
#include "scene/city.h"
#include "scene/hud/hud_menu.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kWingZ = -10;
/// Auras up to this height lie on the ground, and stay there under a mount.
constexpr float kGroundAuraTop = 45;

/// Moves what floats about the hero into or out of the saddle.
void liftWithRider(MapClass& map, const PlayerClass& player, float lift) {
    if (map.wingNode) map.wingNode->setY(map.wingNode->position().y + lift);
    for (const HotroObject& effect : player.skillHotros) {
        Node* aura = map.heroActor->child(MonterObject::auraTag(effect.skillId));
        if (aura && aura->position().y > kGroundAuraTop) aura->setY(aura->position().y + lift);
    }
}

}  // namespace

// The lift is not applied twice: wings placed by the old `mountOn` are shifted in the mount step
// only if that flag changes.
void dressHero(city& scene) {
    updateWing(scene);
    updateWeapons(scene);
    changeMountDelegate(scene, scene.character().mountKind);
}

void updateWing(city& scene) {
    MapClass& map = scene.world().map;
    // The old wings go first, so an id that yields no armature leaves the hero without wings.
    map.wingNode.remove();
    const std::shared_ptr<Armature> wings = makeWings(scene.player(), scene.character().wornWingId);
    if (!wings) return;
    // Wings replaced in the saddle need the lift here, because the mount code lifts only at the
    // moment of getting on or off.
    wings->setPosition(wings->position() +
                       Vec2{MonterObject::kBoxSize / 2, scene.player().mountOn ? MonterObject::kSaddleLift : 0});
    map.heroActor->addChild(wings, kWingZ);
    map.wingNode = *wings;
    map.reWing();
}

void updateWeapons(city& scene) {
    const CharObject& character = scene.character();
    changeWeporn(scene.player(), character.hero.heroClass, *scene.world().map.heroActor->armature,
                 character.wornWeaponCode);
}

void changeMountDelegate(city& scene, int mountKind) {
    PlayerClass& player = scene.player();
    MapClass& map = scene.world().map;
    const MonterObject& hero = *map.heroActor;
    map.mountArmature = changeMount(player, player.hero().heroClass, *hero.armature, mountKind, hero.moving);

    const bool mounted = map.mountArmature != nullptr;
    scene.hud().showMounted(mounted);
    // The exchange stores the new state and yields the old one. Swapping one mount for another
    // therefore stops here, and nothing is raised a second time.
    if (std::exchange(player.mountOn, mounted) == mounted) return;
    liftWithRider(map, player, mounted ? MonterObject::kSaddleLift : -MonterObject::kSaddleLift);
}

void flashHero(city& scene) {
    MapClass& map = scene.world().map;
    map.addEffChar(MapClass::kArrivalEffect, map.heroActor->position());
}

}  // namespace velor
