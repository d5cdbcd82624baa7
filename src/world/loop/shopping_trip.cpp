/*
 * Runs auto-play's errand in town as a state machine that takes one small step at a time. begin
 * notes the field map and the hero's place; autoMapBuy then goes from Begun to Selling, to Buying
 * if that is switched on, and to Returning, where autoMapReturn takes over and sends the hero
 * back. Both work on tripState_ and tripTimer_, and wait the timer out before they act. Outside a
 * town, or with auto-play off, the trip stands still.
 */
#include "world/loop/shopping_trip.h"

#include <algorithm>

#include "core/action_delegate.h"
#include "core/definitions/static_checks.h"
#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "rules/belongings.h"
#include "rules/items/option_lines.h"
#include "world/world.h"

namespace velor {
namespace {

// Ticks to wait, so that the player can follow what happens.
constexpr int kAfterArrival = 2;
constexpr int kAfterPhase = 3;
constexpr int kAfterDeal = 1;

/// Plain gear with a low upgrade and few options.
bool isJunk(const ItemObject& item, const PlayerClass& player) {
    // Both limits are included: gear with upgrade 4 and 3 options is sold, while upgrade 5 or a
    // fourth option keeps it.
    constexpr int kMostUpgrade = 4;
    constexpr int kMostOptions = 3;
    const ItemObjectOpen* definition = player.itemOpens.find(item.itemId);
    return item.itemLocation == Location::Bag && definition && definition->setId <= 0 && isGear(definition->kind) &&
           item.upgradeLevel <= kMostUpgrade && countOptions(item) <= kMostOptions;
}

/// The next thing to buy; 0 when all is in stock.
int shortage(const PlayerClass& player) {
    constexpr int kScrollsToKeep = 2;
    // The order sets what is bought first when gold is short: HP potions, then MP potions, then
    // return scrolls.
    if (countInBag(player, item::kLargeHpPotion) < player.autoC1) return item::kLargeHpPotion;
    if (countInBag(player, item::kLargeMpPotion) < player.autoC2) return item::kLargeMpPotion;
    return countInBag(player, item::kReturnScroll) < kScrollsToKeep ? item::kReturnScroll : 0;
}

}  // namespace

void ShoppingTrip::begin() {
    if (world_.map.nodeType() != maptype::kField) return cancel();
    tripState_ = State::Begun;
    tripTimer_ = kAfterArrival;
    returnMapId = world_.map.id();
    returnPoint = world_.map.heroActor->position();
}

void ShoppingTrip::cancel() {
    tripState_ = State::None;
    returnMapId = 0;
}

bool ShoppingTrip::isInTownOnAuto() const {
    return world_.player.autoPlay && maptype::isTown(world_.map.nodeType());
}

bool ShoppingTrip::waited() {
    // A timer of 3 makes three calls give false, and the fourth may act. Callers ask this last, so
    // that the wait runs only while the trip could go on.
    if (tripTimer_ < 1) return true;
    --tripTimer_;
    return false;
}

void ShoppingTrip::moveOn(State next) {
    tripState_ = next;
    tripTimer_ = kAfterPhase;
}

bool ShoppingTrip::autoMapBuy() {
    const bool sells = world_.player.autoOption6;
    const bool buys = world_.player.autoOption3;
    if (!isInTownOnAuto() || !(sells || buys) || isOneOf(tripState_, State::None, State::Returning)) return false;
    if (!waited()) return false;
    if (!world_.game.isCharacterSealed()) {
        world_.leave("kill 6");
        return false;
    }

    if (tripState_ == State::Begun) {
        moveOn(State::Selling);
        // The sale starts on a later call, after the wait that moveOn has set.
        world_.host.openPotionShop();
    } else if (tripState_ == State::Selling ? sells && sellOne() : buyOne()) {
        tripTimer_ = kAfterDeal;
    } else if (tripState_ == State::Selling) {
        moveOn(buys ? State::Buying : State::Returning);
    } else {
        world_.hub.actionDelegate(Action::Bag);
        world_.hub.actionDelegate(Action::Shop);
        moveOn(State::Returning);
    }
    return true;
}

bool ShoppingTrip::sellOne() {
    const ItemList& bag = world_.player.bagItems;
    const auto found = std::ranges::find_if(
        bag, [this](const ItemPtr& item) { return isJunk(*item, world_.player) && !world_.host.isDragging(*item); });
    if (found == bag.end()) return false;

    // A pointer of its own, since removeFromBag changes the list that found points into.
    const ItemPtr junk = *found;
    world_.host.cancelItemPress();
    // Priced junk leaves the bag only once its gold has been credited; junk without a price is
    // simply removed.
    if (junk->price < 1 || world_.game.earn(WalletKind::Gold, junk->price)) world_.removeFromBag(junk);
    return true;
}

bool ShoppingTrip::buyOne() {
    constexpr int kGoldPerLevel = 50;
    GameplayDelegate& game = world_.game;
    const int wantedId = shortage(world_.player);
    const ItemObjectOpen* wanted = world_.player.itemOpens.findUnlessNone(wantedId);
    // When nothing is short the id is 0 and there is no definition. The false ends the buying
    // phase, as does too little gold below.
    if (!wanted) return false;
    // A required level of 20 makes a price of 1000 gold.
    const int price = kGoldPerLevel * wanted->requiredLevel;
    if (world_.character().gold < price) return false;

    const ItemList& bag = world_.player.bagItems;
    const auto stack = std::ranges::find_if(bag, [&](const ItemPtr& item) {
        // The seal is checked here because the reseal after the count goes up would make a broken
        // stack pass. A full stack is passed over, and a new item is made if no other has room.
        return item->itemId == wanted->id && item->count < kMaxStack && game.isSealed(*item);
    });
    const bool stacked = stack != bag.end();
    const ItemPtr bought = stacked ? *stack : game.newItem(wanted->id);
    if (!bought) return false;
    if (stacked) {
        ++bought->count;
        game.reseal(*bought);
    }
    if (price >= 1) game.pay(WalletKind::Gold, price);
    world_.hub.actionDelegate(stacked ? Action::BagItemCounted : Action::BagItemAdded, bought->idrd, bought->count);
    world_.hub.actionDelegate(Action::RefreshRing, RingPart::Consumables);
    return true;
}

bool ShoppingTrip::autoMapReturn() {
    if (!isInTownOnAuto() || !world_.player.autoOption2 || tripState_ != State::Returning || !waited()) return false;
    // Cleared before the way back, so that this trip cannot send the hero off twice.
    tripState_ = State::None;
    if (returnMapId < 1) {
        world_.toast(world_.text(Text::NoPlaceToReturn));
        return true;
    }
    const WorldObject* field = world_.player.worldObjects.find(returnMapId);
    // A map that is unknown, fails its seal or is not a field is replaced by a town, so goTo is
    // not given a broken goal.
    if (!field || !isSealed(*field) || field->nodeType != maptype::kField) returnMapId = mapid::kReleaseTown;
    world_.goTo(returnMapId, Arrival::ReturnPoint);
    return true;
}

}  // namespace velor
