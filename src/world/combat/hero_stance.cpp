/*
 * Puts the hero into its attack pose and works out where a cast goes. searchPossAttack picks an
 * enemy and hands it to aimAt, which turns the hero and shortens the aim to the reach. With no
 * enemies the aim is a bare point with no target uid.
 */
#include "world/combat/hero_stance.h"

#include "core/gameplay_delegate.h"
#include "core/player_class.h"
#include "engine/nodes/armature.h"
#include "world/world.h"

namespace velor {

void strikePose(World& world, const char* sound) {
    MapClass& map = world.map;
    if (map.heroActor->moving) {
        map.heroActor->halt();
        if (world.player.mountOn && map.mountArmature) changeAnimationEp(*map.mountArmature, movement::kAttack, false);
        map.reWing();
    }
    map.heroActor->changeHeroEp(movement::kAttack, false);
    world.game.openSound(sound);
}

Aim aimAt(World& world, const MonterObject& target, float reach) {
    MonterObject& hero = *world.map.heroActor;
    const Vec2 way = target.position() - hero.position();
    hero.face(way.x > 0);
    world.map.reWing();
    const float distance = glm::length(way);
    // With a reach of 100 and a target 300 right and 400 down, the distance is 500 and the aim
    // lands 60 and 80 away. A target within reach is aimed at exactly, so a distance of 0 is not
    // divided by.
    return {distance > reach ? hero.position() + way * (reach / distance) : target.position(), target.uid};
}

Aim searchPossAttack(World& world, float reach) {
    const MonterObject& hero = *world.map.heroActor;
    const ActorList& enemies = world.map.enemies;
    if (enemies.empty()) return {hero.position() + Vec2{hero.facesRight() ? reach : -reach, 0}};

    const auto distanceTo = [&](const MonterObject* enemy) {
        return glm::distance(enemy->position(), hero.position());
    };
    const MonterObject* nearest = enemies.front();  // Even an inactive one.
    for (const MonterObject* enemy : enemies) {
        // The strict comparison keeps the earlier enemy in the list on a tie.
        if (enemy->isActive() && distanceTo(enemy) < distanceTo(nearest)) nearest = enemy;
    }
    return aimAt(world, *nearest, reach);
}

}  // namespace velor
