/*
 * Holds the state that the parts of the running world share, and passes most requests on to the
 * map, the host or the game. Two members mark the end of a stay: loadMap raises epoch_, and close
 * sets left_ for good, so a Visit taken earlier reports that it is over. A failed check goes
 * through leave to the host, which comes back to close.
 */
#include "world/world.h"

#include "core/action_delegate.h"
#include "core/gameplay_delegate.h"
#include "core/names.h"
#include "core/player_class.h"
#include "engine/log.h"
#include "rules/bag_grid.h"
#include "world/actors/load_monter.h"
#include "world/frame_update.h"
#include "world/loop/tick.h"

namespace velor {

// Members are built in the order of their declaration, so random is ready when map takes it.
World::World(Node& scene, PlayerClass& player, GameplayDelegate& game, ActionDelegate& hub, WorldHost& host)
    : scene(scene),
      player(player),
      game(game),
      hub(hub),
      host(host),
      random(game.random()),
      clock(game.clock()),
      map(scene, player, random) {}

// Defined here because the header only declares Tick, and unique_ptr needs the full type to delete
// it.
World::~World() = default;

void World::update(float seconds) {
    if (!left_) updateFrame(*this, seconds);
}

void World::updateSecond() {
    if (!left_) tick_->run();
}

void World::close() {
    // Marks the world as left before storing, so a repeated call returns here and stores nothing
    // twice.
    if (std::exchange(left_, true)) return;
    // Without a hero the map was not fully entered, and its stored monsters stay as they are.
    if (map.heroActor && map.world->monsterSet >= 1) {
        LoadMonter(game).saveMonter(map.id(), toStored(map.enemies, player));
    }
}

void World::leave(std::string_view marker, std::string_view message) {
    if (left_) return;
    logLine(marker);
    // The toast must come before the callback, since toast is silent once left_ is set.
    if (!message.empty()) toast(message);
    host.cityCloseCallback();
}

void World::goTo(int mapId, Arrival arrival) {
    updateMap(mapId, arrival, guard::mapChange(mapId));
}

void World::loadMap(WorldObject& node) {
    // Raised first, so loops that hold a Visit stop before they touch actors of the old map.
    ++epoch_;
    projectiles.clear();
    drops.clear();
    spawners.reset();
    worldBossOn = false;
    map.updateMap(node);
}

CharObject& World::character() const {
    return *player.currentChar;
}

HeroObject& World::hero() const {
    return player.hero();
}

const std::string& World::text(Text id) const {
    return game.getText(id);
}

const std::string& World::itemName(int itemId) const {
    return velor::itemName(player, itemId);
}

const std::string& World::monsterName(int kind) const {
    return nameIn(player.monterOpens, kind);
}

const std::string& World::npcName(int npcId) const {
    return nameIn(player.npcOpens, npcId);
}

const std::string& World::mapName(int mapId) const {
    return nameIn(player.worldObjects, mapId);
}

void World::toast(std::string_view message) const {
    if (!left_) game.openMessage(message);
}

void World::announce(ChatColour colour, const std::string& line) const {
    say(colour, line);
    toast(line);
}

void World::removeFromBag(ItemPtr item) {
    hub.actionDelegate(Action::BagItemRemoved, item->idrd);
    takeFromBag(player, item);
}

void World::removeHeroEp(MonterObject& actor) {
    // Noted before removal, while the actor still counts as being on the map.
    const bool wasSummon = actor.isOnMap() && actor.side == Side::Ally && !actor.isHeroLike;
    map.removeActor(actor);
    if (wasSummon) autoSum(actor.kind);
}

void World::autoSum(int kind) {
    if (kind >= 1 && !left_ && player.autoPlay && player.autoOption8) host.ring().updateSum(kind);
}

}  // namespace velor
