/*
 * Prepares a freshly loaded map for the hero: weather, the hero's figure and place, then the
 * stored monsters. World::enter and World::updateMap both call World::loadMap first, then
 * updateRain and placeHero, and restoreMonsters after these. The functions keep no state of their
 * own; they write their results into the World they are given.
 */
#include "world/travel/arrival.h"

#include "core/ids/maps.h"
#include "core/ids/monsters.h"
#include "core/player_class.h"
#include "engine/nodes/rain.h"
#include "engine/random.h"
#include "rules/belongings.h"
#include "world/actors/load_monter.h"
#include "world/map/map_points.h"
#include "world/world.h"

namespace velor {

void updateRain(World& world) {
    Watch<>& rain = world.map.rainNode;
    if (!isOneOf(world.map.nodeType(), maptype::kMainTown, maptype::kLesserTown)) {
        rain.remove();
    } else if (!rain && world.random.unit() < 0.5f) {
        // Rain that is still falling stays without a new draw, so the half chance applies only
        // where there is none.
        rain = world.scene.add<Rain>({});
    }
}

std::optional<Vec2> placeBeside(const MapClass& map, int npcId) {
    const MapObject* npc = map.findNpc(npcId);
    if (!npc) return std::nullopt;
    // The offset applies to both coordinates: an NPC at (300, 200) gives (250, 150).
    return npc->position() - 50.0f;
}

void placeHero(World& world, Vec2 where) {
    PlayerClass& player = world.player;
    CharObject& character = world.character();
    // The point may be one of another map, and a hero outside the wall could never come in.
    where = withinWalls(where, world.map.size());
    character.posX = toInt(where.x);
    character.posY = toInt(where.y);
    world.map.addHero(where);

    // Relies on addHero having set heroActor, so the buffs below must come after it.
    MonterObject& hero = *world.map.heroActor;
    if (const SkillObjectOpen* aura = heldAura(player)) {
        hero.addBuff2(aura->id, MonterObject::kSkillAuraTag, player.mountOn);
    }
    world.host.dressHero();
    for (const HotroObject& effect : player.skillHotros) hero.addBuff2(effect.skillId, 0, player.mountOn);
    world.map.centreCamera();
}

void restoreMonsters(World& world, bool (*isWanted)(const World&, const StoredActor&)) {
    const auto stored = LoadMonter(world.game).loadMonter(world.map.id(), world.character().lastBossTime);
    // A stored boss time that still lies ahead counts as a boss, even if no boss is among the
    // records.
    if (world.clock.now() < stored.bossTime) world.worldBossOn = true;

    for (const StoredActor& record : stored.actors) {
        if (isWanted && !isWanted(world, record)) continue;
        MonterObject* monster = world.map.restoreActor(record, Side::Enemy);
        if (!monster) continue;
        if (monster->kind != world.map.world->monsterSet) monster->addBuff2(skill::kEliteAura);
        if (monster->isBoss) world.worldBossOn = true;
        if (monster->kind == monsterid::kBandit) world.spawners.rareBossDone = true;
    }
}

}  // namespace velor
