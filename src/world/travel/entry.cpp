// Entering the world with a saved character.
#include "core/action_delegate.h"
#include "core/definitions/static_checks.h"
#include "core/ids/map_places.h"
#include "core/ids/maps.h"
#include "core/ids/npcs.h"
#include "core/player_class.h"
#include "engine/random.h"
#include "world/loop/prison.h"
#include "world/loop/tick.h"
#include "world/travel/arrival.h"
#include "world/world.h"

namespace velor {
namespace {

/// The level of the only maps to which the rare boss comes straight after an entry.
constexpr int kRareBossEntryLevel = 220;

// Sets both coordinates to the same value. With 0 the character has no saved point, and entryPoint
// picks one.
void moveSavedPlace(CharObject& character, int mapId, int position) {
    character.mapId = mapId;
    character.posX = position;
    character.posY = position;
}

/// The saved map, or a town in place of one that cannot be resumed.
WorldObject* chooseMap(PlayerClass& player) {
    CharObject& character = *player.currentChar;
    const WorldObject* saved = player.worldObjects.findForeign(character.mapId);
    // Id 0 is tested first, so it leads to the revival town even though a missing map would
    // otherwise lead to the forest town.
    if (character.mapId == 0) {
        moveSavedPlace(character, mapid::kRevivalTown, 0);
    } else if (!saved || (maptype::isInstance(saved->nodeType) && saved->nodeType != maptype::kClassHome)) {
        moveSavedPlace(character, mapid::kForestTown, 0);
    }
    // Looked up afresh, because the id may have changed above.
    return player.worldObjects.find(character.mapId);
}

Vec2 entryPoint(const MapClass& map, const CharObject& character) {
    // Only (0, 0) means no saved point; (0, 35) is still taken as it stands.
    if (character.posX != 0 || character.posY != 0) return Vec2(character.posX, character.posY);
    if (map.nodeType() == maptype::kField) return map.portals.empty() ? Vec2{50, 50} : map.portals.front()->position();
    return placeBeside(map, npcid::kStorageChest).value_or(Vec2{0, 0});
}

}  // namespace

bool World::enter() {
    // Must come before chooseMap, which reads the map id that is changed here.
    if (clockRollback(character(), clock.now()) > 0) {
        moveSavedPlace(character(), mapid::kPrison, mapplace::kPrisonCell);
        showPrisonNotice(*this);
    }
    // With hig at 100 and a draw of 0.4 the gate is 100 + 5 + 2 = 107.
    rareDropGate = toInt(static_cast<float>(character().hig) + 5 + random.unit() * 5);

    WorldObject* node = chooseMap(player);
    if (!node || !isSealed(*node)) {
        leave(kMapCheckFailed);
        return false;
    }
    loadMap(*node);
    updateRain(*this);
    map.running = true;
    placeHero(*this, entryPoint(map, character()));
    if (node->monsterSet >= 1) restoreMonsters(*this);
    spawners.armQuest();
    // Has to follow loadMap, which resets the spawners.
    if (node->requiredLevel != kRareBossEntryLevel) spawners.rareBossDone = true;
    // The steps above may have left the world, and the caller must then not go on to start.
    return !left_;
}

void World::start() {
    // updateSecond dereferences tick_, so start must run before the first tick.
    tick_ = std::make_unique<Tick>(*this);
    hub.actionDelegate(Action::RefreshLabel, HudLabel::Map);
    events.placeMerchant();
    events.announceMerchant();
    host.updateThanhchi240();
}

}  // namespace velor
