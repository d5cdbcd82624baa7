/*
 * Handles travel, purchases with honour, rewards and experience for the current character. Public
 * calls check seals first, then test the conditions, then move money through the wallet, and seal
 * or save the result last. Honour has a guard of its own: honourGuard_ is set far too high while a
 * grant runs and falls back to the granted amount when it ends. grantHonour and openReward look at
 * it afterwards and void the character's seal if it is still high.
 */
#include "scene/services/economy.h"

#include <algorithm>

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/npcs.h"
#include "core/ids/properties.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/random.h"
#include "engine/strings.h"
#include "rules/bag_grid.h"
#include "rules/items/option_lines.h"
#include "rules/tallies.h"
#include "rules/travel_fee.h"
#include "save/check_values.h"
#include "scene/city.h"
#include "scene/hud/hud_menu.h"
#include "scene/services/reward_package.h"
#include "scene/windows/info_popups.h"
#include "scene/windows/window_stack.h"
#include "views/world_popup.h"
#include "world/loot/hero_experience.h"
#include "world/loot/pick_up.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kMostHonourPerGrant = 5;
// Must stay above kMostHonourPerGrant, since checkHonourGuard recognises an unfinished grant by
// that alone.
constexpr int kHonourGrantRunning = 5000;
constexpr int kHonourCap = 1'000'000;
constexpr int kMostCampaignScore = 1'000'000'000;
constexpr int kMostExpPerGrant = 2'000'000;

/// What happens even if the journey is then refused.
void prepareJourney(city& scene) {
    World& world = scene.world();
    if (world.map.relaxing) scene.hud().menuRelaxCallback();
    closeProgress(scene);
    // Only a field is remembered as a place to return to; a journey from elsewhere cancels the
    // trip. This has to run before goTo, while the map and the hero's position are still those
    // being left.
    if (world.map.nodeType() == maptype::kField) {
        world.trip.returnMapId = world.map.id();
        world.trip.returnPoint = world.map.heroActor->position();
    } else {
        world.trip.cancel();
    }
    // 0 means that no map has been saved yet, so the main town takes its place. The field belongs
    // to the sealed character, hence the new seal.
    if (scene.character().savedMapId == 0) {
        scene.character().savedMapId = mapid::kMainTown;
        scene.game().resealCharacter();
    }
}

// Tests level, then gold, then lets the wallet take the fee, so a refusal on level or gold costs
// nothing. The fee follows from the target's required level, not from the hero's own.
bool payFare(World& world, const WorldObject& target) {
    if (world.hero().level < target.requiredLevel) {
        world.say(ChatColour::Yellow, formatText("[HT]%s %d", world.text(Text::RequiredLevel), target.requiredLevel));
        return false;
    }
    const int fee = travelFee(target.requiredLevel);
    if (world.character().gold < fee) {
        world.say(ChatColour::Yellow, world.text(Text::NotEnoughFunds));
        return false;
    }
    if (!world.game.pay(WalletKind::Gold, fee)) return false;
    world.hub.actionDelegate(Action::BagItemAdded);
    return true;
}

/// A bought piece has no rolled options: only the two kinds of luck, and those not on jewellery.
void setBoughtLines(ItemObject& box, ItemKind pieceKind) {
    std::fill_n(box.lines.begin(), kOptionLines, OptionLine{});
    // Relies on the order of ItemKind: each kind up to Ring, except Weapon, keeps the cleared
    // lines, while weapons and the kinds after Ring get both lines of luck.
    if (pieceKind != ItemKind::Weapon && pieceKind <= ItemKind::Ring) return;
    box.line(2) = {prop::kUpgradeLuck, 25};
    box.line(3) = {prop::kMaxRollChance, 5};
}

void announceItem(city& scene, const ItemObject& item) {
    scene.openChat(item);
    scene.actionDelegate(Action::BagItemAdded, item.idrd);
}

/// A battle's table offers its reward once, so an item that finds no room in the bag falls at the hero's feet.
void giveRewardItem(city& scene, int itemId) {
    GameplayDelegate& game = scene.game();
    World& world = scene.world();
    const NewItem made = newItemForBagOrGround(world, itemId);
    if (!made.item) return;
    // A treasure map names a place drawn at random. That changes a line of the finished item, so
    // it is sealed again before it is placed.
    if (itemId == item::kTreasureMap) {
        made.item->line(1) = {prop::kReference, scene.player().worldObjects.pick(game.random())->id};
        game.reseal(*made.item);
    }
    placeNewItem(world, made, world.map.heroActor->position());
}

}  // namespace

void Economy::gotoNewMap(int mapId, TeleportMode mode) {
    World& world = scene_.world();
    const WorldObject* target = scene_.player().worldObjects.findUnlessNone(mapId);
    if (scene_.hasLeft() || !target || mapId == world.map.id() || !scene_.game().isCharacterSealed()) return;
    // Instances cannot be reached from the teleport list. The target's own seal is checked because
    // its required level sets both the barrier and the fare.
    if (maptype::isInstance(target->nodeType) || !isSealed(*target)) return;

    prepareJourney(scene_);
    // Waystones skip payFare, and with it both the level test and the price.
    if (mode == TeleportMode::Waystones) return world.goTo(mapId, Arrival::Waystone);
    if (payFare(world, *target)) world.goTo(mapId);
}

// `marker` is the piece's price in honour. Room in the bag is tested before the payment, so a full
// bag costs nothing, and too little honour ends in leaving the scene, not in a message.
void Economy::buyHoangkim(int itemId) {
    if (!scene_.verifyCharacter("kill 15")) return;
    GameplayDelegate& game = scene_.game();
    const PlayerClass& player = scene_.player();
    const ItemObjectOpen* piece = player.itemOpens.find(itemId);
    if (!piece || !isSealed(*piece)) return;
    if (freeBagCells(player) == 0) return game.openMessage(Text::BagFull);
    if (scene_.character().honour < piece->marker) return scene_.leave("kill 16");
    if (!game.pay(WalletKind::Honour, piece->marker)) return;

    const ItemPtr box = game.newItem(item::kSetBox, {.extra = itemId});
    if (!box) return;
    // Boxes of the Torvin set keep the lines they were made with; for the others the lines are
    // replaced, which calls for a new seal.
    if (piece->setId != item_set::kTorvin) {
        setBoughtLines(*box, piece->kind);
        game.reseal(*box);
    }
    game.openMessage(
        formatText("%s %s [%s]", game.getText(Text::Gain), scene_.world().itemName(item::kSetBox), piece->name));
    announceItem(scene_, *box);
    // The catalogue is refreshed only if it is still open, after the honour has been paid.
    if (auto* catalogue = scene_.windows().find<WorldPopup>(WindowTag::GoldenItems)) catalogue->updateView();
    game.saveAll();
}

void Economy::openReward(Reward reward) {
    if (!scene_.verifyCharacter("kill 11", "....Check data (2)....")) return;
    World& world = scene_.world();
    world.player.mapValues.clear();
    if (reward == Reward::Escort) world.map.removeNPCFromMap(npcid::kTraveller);

    const RewardPackage package = drawReward(reward, world.player, world.random);
    if (package.itemId != 0) giveRewardItem(scene_, package.itemId);
    if (package.gold > 0) {
        // If the wallet refuses the gold, the rest is skipped: no honour is granted and no save is
        // requested.
        if (!world.game.earn(WalletKind::Gold, package.gold)) return;
        world.host.chat().addGold(package.gold);
        scene_.actionDelegate(Action::BagItemAdded);
    }
    world.game.resealCharacter();
    // A single point is granted as it is; from 2 upwards the amount is drawn at random.
    if (package.honour > 0) addDanhvong(package.honour, package.honour > 1);
    // Looks at the grant just made. Without one it sees the guard's earlier value.
    checkHonourGuard();
    scene_.actionDelegate(Action::SaveAll);
}

void Economy::addDanhvong(int amount, bool random) {
    if (!scene_.verifyCharacter("kill 17")) return;
    World& world = scene_.world();
    WorldObject& node = *world.map.world;
    if (!isSealed(node) || !isProgressSealed(node)) return scene_.leave(World::kMapCheckFailed);
    if (maptype::isInstance(node.nodeType)) {
        // Counts one per call made in an instance, whatever the amount. Lowering the score to at
        // most 999,999,999 before adding 1 keeps it at the cap of 1,000,000,000 and prevents
        // overflow.
        node.campaignScore = std::min(node.campaignScore, kMostCampaignScore - 1) + 1;
        reseal(node);
    }
    // A larger amount is ignored, not cut down to 5, though the campaign score above has already
    // counted the call.
    if (amount > kMostHonourPerGrant) return;

    // Replaces the earlier value, so a grant withheld for an untrusted clock leaves a guard that
    // passes the check.
    honourGuard_ = amount;
    if (!world.player.timeTrusted) return world.say(ChatColour::Yellow, "Không nhận được điểm vinh dự");
    payHonour(amount, random);
}

void Economy::payHonour(int amount, bool random) {
    World& world = scene_.world();
    CharObject& character = scene_.character();
    // Stays at this value if the wallet refuses below, which is how checkHonourGuard learns that
    // the grant did not finish.
    honourGuard_ = kHonourGrantRunning;
    // A draw of 0 keeps the full amount, so a random grant never comes to nothing: from 5, a draw
    // of 3 pays 3 and a draw of 0 pays 5.
    if (const int drawn = random ? world.random.below(amount) : 0; drawn != 0) amount = drawn;

    if (character.honour < kHonourCap) {
        if (!world.game.earn(WalletKind::Honour, amount)) return;
        countHonourGrant(character);
        world.game.resealCharacter();
    } else {
        world.say(ChatColour::Yellow, "Vinh dự sarun đã đạt tối đa");
        // At the cap nothing is paid, so the message names 0 points and the guard ends at 0, which
        // counts as a finished grant.
        amount = 0;
    }
    world.say(ChatColour::Yellow, formatText("[HT]%s %d %s %s", world.text(Text::Gain), amount,
                                             world.text(Text::PointsUnit), world.text(Text::Honour)));
    honourGuard_ = amount;
}

void Economy::grantHonour(int upTo) {
    addDanhvong(upTo, true);
    checkHonourGuard();
}

void Economy::checkHonourGuard() const {
    // Once the scene has been left the guard is not judged, since a grant may have been broken off
    // by the leaving itself.
    if (!scene_.hasLeft() && honourGuard_ > kMostHonourPerGrant) voidSeal(scene_.character());
}

void Economy::updateDatauExp(int amount) {
    if (!scene_.verifyCharacter("kill 9", "....Check data (dt)....")) return;
    World& world = scene_.world();
    // At the highest level the gain becomes 0, yet the steps below still run and the game is
    // saved. A gain above 2,000,000 is dropped whole.
    const int gain = world.hero().level < kMaxHeroLevel ? amount : 0;
    if (gain > kMostExpPerGrant) return;

    switch (gainExperience(world, gain)) {
        case ExpGain::Refused: return;
        case ExpGain::LevelUp: celebrateLevelUp(world, gain); break;
        case ExpGain::Gained: break;
    }
    // Gaining experience may end with the world being left; nothing is saved then.
    if (!world.hasLeft()) world.game.saveAll();
}

}  // namespace velor
