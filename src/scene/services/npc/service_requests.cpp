/*
 * Answers the rows of the service dialogs. Some requests act at once, such as a fight, a journey
 * or a reward; the others go through ask, which shows an offer with the HUD locked. What an offer
 * costs is then taken in carryOut, which receives the same type and `kind` after the player
 * confirms. These functions therefore only name a price and take nothing themselves.
 */
#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/monsters.h"
#include "core/ids/npcs.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "rules/bag_grid.h"
#include "scene/services/confirmed_actions.h"
#include "scene/services/dialogs.h"
#include "scene/services/economy.h"
#include "scene/services/npc/service.h"
#include "scene/services/reward_package.h"
#include "scene/windows/inventory_windows.h"
#include "world/maps/escort.h"
#include "world/maps/map_services.h"
#include "world/world.h"

namespace velor::service_request {
namespace {

// `kind` comes back unchanged in carryOut, so its meaning must match what the helper for that type
// expects.
void ask(city& scene, DialogType type, int kind, std::string text, int itemId = 0, int count = 0) {
    offer(scene,
          {.type = type, .kind = kind, .text = std::move(text), .confirm = true, .itemId = itemId, .count = count});
}

// carryOut does not read `kind` for either chest; the type alone tells which one to unlock. The
// stones are not counted until the player confirms.
void offerUnlock(city& scene, DialogType chest, std::size_t stones) {
    const World& world = scene.world();
    ask(scene, chest, 1, formatText("%s %d %s", world.text(Text::Cost), stones, world.itemName(item::kRiskyStone)));
}

}  // namespace

// The request outlives this call, so it captures copies. The question is read when the row is
// chosen, by which time the player's data can supply its names.
Service::Request offerReset(RebirthKind kind, int itemId, Phrase question) {
    return [=](city& scene) { ask(scene, DialogType::RebirthItem, raw(kind), question.read(scene.player()), itemId); };
}

// Unlike offerReset, this builds its question from the item's definition, and without a definition
// it offers nothing.
void offerPetReset(city& scene) {
    const ItemObjectOpen* token = scene.player().itemOpens.find(item::kPetReset);
    if (!token) return;
    ask(scene, DialogType::RebirthItem, raw(RebirthKind::Pet),
        formatText("%s %s: %s", scene.player().getText(Text::Activate), token->name, token->description), token->id);
}

// chestTaken1 is set by unlockChest, so after one payment this opens the chest directly.
void openSecondChest(city& scene) {
    if (scene.character().chestTaken1) return openCube(scene, Location::SecondChest);
    offerUnlock(scene, DialogType::UnlockChest22, kSecondChestStones);
}

void offerThirdChest(city& scene) {
    // Once unlocked it opens nothing: its file's name would be that of the worn items.
    if (!scene.character().chestTaken2) offerUnlock(scene, DialogType::UnlockChest222, kThirdChestStones);
}

void explainTraining(city& scene) {
    const HeroObject& hero = scene.player().hero();
    // The explanation is only for heroes who will train but cannot yet: at level 49 it appears, at
    // 50 it does not.
    if (!trains(hero.heroClass) || hero.level >= kTrainingLevel) return;
    scene.viewDialog({.text = scene.game().getText(Text::Advanced)});
}

// The assassin's level comes from what the current map requires, not from the hero's level.
void fightStranger(city& scene) {
    World& world = scene.world();
    openMonterNPC(world, npcid::kStranger, monsterid::kAssassin, world.map.world->requiredLevel, false);
}

void returnToField(city& scene) {
    World& world = scene.world();
    // Below 1 there is no field to go back to. The id and the point are recorded when a journey
    // through gotoNewMap sets out from a field.
    if (world.trip.returnMapId < 1) return world.toast(world.text(Text::NoPlaceToReturn));
    world.goTo(world.trip.returnMapId, Arrival::ReturnPoint);
}

void offerTowerRestart(city& scene) {
    // Before the first floor is cleared there is nothing to restart, and the row says so by its colour.
    if (scene.character().idx50 < 1) return;
    const World& world = scene.world();
    ask(scene, DialogType::ResetTower, 1,
        formatText("%s: %d %s", world.text(Text::Requires), 1, world.itemName(item::kForgedRelic)));
}

// Room is checked against each reward that could be drawn, because openReward makes its draw later
// and the traveller is removed before it. An unfinished escort only gets a hint where to go.
void claimEscortReward(city& scene) {
    const World& world = scene.world();
    if (isEscortComplete(world.player)) {
        // The reward is drawn as it is paid, so whichever it is must find room, or the traveller waits.
        if (!eachDrawFitsInBag(world.player, rewardItems(Reward::Escort, world.player))) {
            return world.game.openMessage(Text::BagFull);
        }
        return scene.economy().openReward(Reward::Escort);
    }
    world.toast(formatText("%s %s", world.text(Text::GoTo), world.npcName(npcid::kTraveller)));
}

// The current map's id travels as `kind`, and startOpeningChest looks for the key to that map.
// Whether the player has it is tested only after confirming.
void offerChestKey(city& scene) {
    const World& world = scene.world();
    ask(scene, DialogType::ChestKey, world.map.id(),
        formatText("%s [%s]", world.text(Text::OpenChest), world.mapName()), item::kChestKey);
}

// `nodeId` is the node whose closure is tested, while `mapId` is where the hero goes, and the two
// may differ. With a count of 0 the hero enters at once; with 3 the dialog shows 3 and asks for a
// ticket, and useTicket gets `mapId` back.
void openMapLosst(city& scene, int mapId, int nodeId) {
    World& world = scene.world();
    const WorldObject* node = world.player.worldObjects.find(nodeId);
    if (!node) return;
    if (node->campaignCount < 1) return enterInstance(world, mapId);
    ask(scene, DialogType::MapTicket, mapId, world.mapName(mapId), item::kInstanceTicket, node->campaignCount);
}

void enterFactionBattle(city& scene) {
    // The battle is fought between the factions, and its winners go home to their own: a hero of none has neither.
    if (scene.character().thelucChoice < 1) return scene.world().toast(scene.world().text(Text::JoinFactionFirst));
    // Here the map entered and the node that is tested for closure are the same.
    openMapLosst(scene, mapid::kFactionBattle, mapid::kFactionBattle);
}

// The prices are the constants that exchangeScore charges, 500 for the fixed prize and 1000 for
// the random one, so offer and payment agree. The random offer says only that it is a charm, since
// which one is drawn after confirming.
void openScoreLosst(city& scene, ScoreExchange exchange) {
    const World& world = scene.world();
    const bool isFixed = exchange == ScoreExchange::FixedPrize;
    ask(scene, DialogType::ScoreExchange, raw(exchange),
        formatText("%s %d [%s %s] %s %d %s", world.text(Text::Cost), isFixed ? kFixedPrizeScore : kRandomPrizeScore,
                   world.text(Text::Score), world.mapName(mapid::kClanWar), world.text(Text::Exchange), 1,
                   isFixed ? world.itemName(item::kOptionShard) : world.text(Text::Charm)));
}

}  // namespace velor::service_request
