// Every move of the hero from one map to another, and from one wave of an instance to the next.
#include <algorithm>

#include "core/action_delegate.h"
#include "core/definitions/static_checks.h"
#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/npcs.h"
#include "core/ids/sounds.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/random.h"
#include "engine/strings.h"
#include "world/actors/load_monter.h"
#include "world/map/map_points.h"
#include "world/maps/map_rules.h"
#include "world/travel/arrival.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kPortalCooldownTicks = 5;
constexpr int kLastInstanceType = 29;
/// Places that the collector may try before it stays away from the visit.
constexpr int kCollectorPlacings = 8;

/// What happens as soon as the hero sets out, even if the portal then refuses.
void setOut(World& world, const WorldObject& target) {
    world.host.showBattleButton(target.nodeType == maptype::kRankedBattle || target.id == mapid::kArena);
    if (maptype::isTown(target.nodeType)) {
        // Adding the whole maximum fills the bar from any value, since updateTp keeps the stamina
        // within its bar.
        world.host.bars().updateTp(world.host.bars().stamina().max);
        if (!world.map.running) world.host.menuRunCallback();
    }
    // Loading the same map again is no departure, so its rules are not told.
    if (target.id != world.map.id()) rulesOf(world.map.id()).depart(world);
}

// Reads the lists of the map that is still loaded, so it must run before loadMap. Unlike
// World::close, it stores the allies as well as the enemies.
void storeActors(World& world) {
    LoadMonter files(world.game);
    files.saveMonter(world.map.id(), toStored(world.map.enemies, world.player));
    files.saveHero(world.map.id(), toStored(world.map.allies, world.player));
}

Vec2 arrivalPoint(const World& world, Arrival arrival, int previousMapId) {
    const MapClass& map = world.map;
    if (arrival == Arrival::ReturnPoint) return world.trip.returnPoint;
    if (arrival == Arrival::Portal) {
        // A portal's kind is the id of the map it leads to, so the way back is the one whose kind
        // equals the previous map. Without one, the character's old coordinates serve, and
        // placeHero pulls them inside the new walls.
        const auto back = std::ranges::find(map.portals, previousMapId, &MapObject::kind);
        return back != map.portals.end() ? (*back)->position() : Vec2(world.character().posX, world.character().posY);
    }
    const auto waystone = arrival == Arrival::Waystone ? placeBeside(map, npcid::kWaystone) : std::nullopt;
    // Falls back in steps: waystone, storage chest, centre of the map.
    return waystone.value_or(placeBeside(map, npcid::kStorageChest).value_or(map.centre()));
}

bool isBountyTarget(const World& world, const ActorStats& monster) {
    const CharObject& character = world.character();
    return monster.isElite && world.map.id() == character.bountyNode && monster.kind == character.bountyMonster;
}

// Expects the stored monsters to be back already. A target that was restored is found among the
// enemies, and no second one is added.
void addBountyTarget(World& world) {
    MapClass& map = world.map;
    const CharObject& character = world.character();
    if (character.bountyMonster < 1 || map.id() != character.bountyNode) return;
    if (std::ranges::any_of(map.enemies, [&](const MonterObject* enemy) { return isBountyTarget(world, *enemy); }))
        return;
    map.addMonter(
        {character.bountyMonster, map.world->requiredLevel, innerPoint(map.size(), world.random), Variant::Elite});
}

/// Now and then a collector waits somewhere on a field, and asks for one of the ten charms.
void addCollector(World& world) {
    // The random draw comes last, so it is made only on a field and when cpb1 is a multiple of 3,
    // 0 included.
    if (world.map.nodeType() != maptype::kField || world.character().cpb1 % 3 != 0 || world.random.unit() >= 0.4f)
        return;
    const int charm = world.random.below(10);
    // A draw of 0 gives the last charm, 1 gives kFirstCharm and 9 gives kFirstCharm + 8.
    world.player.campaignNodeId = charm == 0 ? item::kLastCharm : item::kFirstCharm + charm - 1;
    // A tap on it must open it alone, and leave the portals and the other NPCs to their own taps.
    MapClass& map = world.map;
    for (int attempt = 0; attempt < kCollectorPlacings; ++attempt) {
        map.addNPCToMap(npcid::kCollector, truncated(pointFrom({50, 50}, map.size() - 100.0f, world.random)));
        MapObject* collector = map.findNpc(npcid::kCollector);
        if (!collector || !map.sharesTapsWithOthers(*collector)) return;
        // A collector that shares taps is taken away before the next attempt, so at most one
        // stands on the map, and none after eight misses.
        map.removeNpc(*collector);
    }
}

void fillHuntingMap(World& world) {
    // Stored elites are dropped unless they are the bounty target. The lambda captures nothing,
    // because restoreMonsters takes a plain function pointer; the world therefore comes in as an
    // argument.
    restoreMonsters(world, [](const World& w, const StoredActor& stored) {
        return !stored.stats.isElite || isBountyTarget(w, stored.stats);
    });
    addBountyTarget(world);
    addCollector(world);
    world.spawners.armQuest();
    if (!isOneOf(world.map.world->requiredLevel, 15, 25)) world.spawners.rareBossDone = true;
    for (const StoredActor& ally : LoadMonter(world.game).loadHero(world.map.id())) {
        world.map.restoreActor(ally, Side::Ally);
    }
}

void fillInstance(World& world) {
    WorldObject& node = *world.map.world;
    const MapRules& rules = rulesOf(node.id);
    if (rules.reentryMinutes() > 0) {
        // The seal is checked before the count is written. Resealing first would put a valid seal
        // on a record that had been altered. On failure goTo loads the town from within the
        // running updateMap, so this function must return at once.
        if (!isProgressSealed(node)) return world.goTo(mapid::kMainTown);
        node.campaignCount = rules.reentryMinutes();
        reseal(node);
    }
    rules.arrive(world);
}

}  // namespace

void World::updateMap(int mapId, Arrival arrival, int guard) {
    WorldObject* target = player.worldObjects.find(mapId == 0 ? mapid::kMainTown : mapId);
    // The guard is computed from the id as passed, so for 0 it is that of 0 and not that of the
    // main town.
    if (left_ || guard != guard::mapChange(mapId) || !target) return;
    if (map.minimapShown()) hub.actionDelegate(Action::Minimap);
    if (!isSealed(*target)) return leave(kMapCheckFailed);

    setOut(*this, *target);
    // Setting out runs the old map's rules and host callbacks, which may leave the world.
    if (left_) return;
    // As Plain, the move skips both the cool-down below and the search for a portal back.
    if (arrival == Arrival::Portal && isBetween(target->nodeType, maptype::kBossLair, kLastInstanceType)) {
        arrival = Arrival::Plain;
    }
    if (arrival == Arrival::Portal && changeCooldown >= 1) {
        return toast(formatText("%s (%ds)", text(Text::WaitBeforeTravel), changeCooldown));
    }
    // Starts anew after any kind of move, not just one through a portal.
    changeCooldown = kPortalCooldownTicks;
    if (map.world->monsterSet >= 1) storeActors(*this);
    game.openSound(sound::kMapChange);

    // Kept now, because after loadMap map.id() names the new map.
    const int previousMapId = map.id();
    loadMap(*target);
    character().mapId = target->id;
    // Between instances the timer runs on, so a wave that loads another map does not restart it.
    if (!maptype::isInstance(target->nodeType)) mapTimer = kNoTimer;
    hub.actionDelegate(Action::RefreshLabel, HudLabel::Map);
    updateRain(*this);
    placeHero(*this, arrivalPoint(*this, arrival, previousMapId));
    events.placeMerchant();
    companions.reset();
    // A map with a monster set is filled from its files; for the others the map's own rules
    // decide.
    target->monsterSet >= 1 ? fillHuntingMap(*this) : fillInstance(*this);
    // Last, since it may leave the world, which would store the map as it then is.
    if (!left_) host.updateThanhchi240();
}

}  // namespace velor
