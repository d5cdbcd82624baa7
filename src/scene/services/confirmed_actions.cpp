/*
 * Carries out what a player has agreed to in a dialog. carryOut picks one helper by dialog type,
 * and that helper reads `kind` in its own sense: a map, a faction, a skill or a choice. Most
 * helpers follow one pattern: find the price in the bag, stop with a toast if it is lacking, take
 * it, then change the character. A changed record is sealed again before it is saved. The
 * character is not verified here, so the caller must do that first, as confirmDialog does.
 */
#include "scene/services/confirmed_actions.h"

#include <algorithm>

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/strings.h"
#include "platform/bridge.h"
#include "rules/belongings.h"
#include "rules/dice.h"
#include "rules/score_tokens.h"
#include "scene/city.h"
#include "scene/hud/control_skill_play.h"
#include "scene/hud/hud_menu.h"
#include "scene/services/dialogs.h"
#include "scene/services/rebirth.h"
#include "scene/windows/window_stack.h"
#include "world/maps/map_services.h"
#include "world/world.h"

namespace velor {
namespace {

// Drawn from by exchangeScore for a RandomPrize. The bounds must stay in rising order, and here
// they climb in equal steps of 25.
constexpr Band<int> kScorePrizes[]{
    {25, item::kSwiftCharm}, {50, item::kDefenceCharm}, {75, item::kResistCharm}, {100, item::kLifeCharm}};

// Call this after the last change to the character: the seal has to cover the new values before
// they are written out.
void sealAndSave(World& world) {
    world.game.resealCharacter();
    world.game.saveAll();
}

/// Takes the first `records` of that item from the bag, or else says that there are too few.
bool spendRecords(World& world, int itemId, std::size_t records) {
    // Counts records, not the pieces stacked in them: one stack of ten is a single record. With a
    // price of 3 and 2 records found, the toast appears and the bag stays as it was, because
    // nothing is removed until the count has passed.
    const ItemList found = allInBag(world.player, itemId);
    if (found.size() < records) {
        world.toast(formatText("%s %s", world.text(Text::NotEnough), world.itemName(itemId)));
        return false;
    }
    for (std::size_t i = 0; i < records; ++i) world.removeFromBag(found[i]);
    return true;
}

/// Takes an item that was looked for from the bag, or else says that it is missing.
bool spend(World& world, const ItemPtr& item) {
    // A null item means that the search found nothing. The result tells the caller whether the
    // price was paid, so whatever was bought must wait for true.
    item ? world.removeFromBag(item) : world.toast(world.text(Text::MissingItem));
    return item != nullptr;
}

// `unlocked` refers to a field of the character itself, chestTaken1 or chestTaken2, so setting it
// changes the record that sealAndSave then seals. It is set only once the stones are gone.
void unlockChest(World& world, bool& unlocked, std::size_t stones) {
    if (!spendRecords(world, item::kRiskyStone, stones)) return;
    unlocked = true;
    sealAndSave(world);
    world.toast(world.text(Text::FullyUpgraded));
}

void resetTower(World& world) {
    if (!spendRecords(world, item::kForgedRelic, 1)) return;
    world.character().idx50 = 0;
    sealAndSave(world);
    world.toast(formatText("%s %s", world.text(Text::Reset), world.mapName(mapid::kTower)));
}

// Both tickets are looked up before either is removed, so a player who holds just one of them
// keeps it.
void usePairedTickets(World& world) {
    const ItemPtr first = findInBag(world.player, item::kForgeStone);
    const ItemPtr second = findInBag(world.player, item::kSureStone);
    if (!first || !second) return world.toast(world.text(Text::MissingItem));
    world.removeFromBag(first);
    world.removeFromBag(second);
    world.goTo(mapid::kTicketHunt);
}

// `mapId` is the dialog's `kind`: either the instance to enter or the marker kPairedTickets, which
// takes two other items and leads to the ticket hunt.
void useTicket(World& world, int mapId) {
    if (mapId == kPairedTickets) return usePairedTickets(world);
    if (spend(world, findInBag(world.player, item::kInstanceTicket))) enterInstance(world, mapId);
}

/// The key stays in the bag until the bar has run out.
void startOpeningChest(World& world, int keyMapId) {
    // Only checks that the key is there. The map id goes along with the timed action, so that its
    // end can tell which chest was meant.
    if (!findChestKey(world.player, keyMapId)) return world.toast(world.text(Text::MissingItem));
    world.hub.viewProgressOpen(TimedAction::OpenMapChest, keyMapId);
}

// The token is made before the points are taken, so a full bag costs nothing. With 30 points the
// exchange leaves 5; with 24 it ends without a message.
void exchangeBlessingPoints(World& world) {
    CharObject& character = world.character();
    if (character.blessingPoints < kBlessingExchangePoints) return;
    const ItemPtr token = world.game.newItem(item::kSectToken);
    if (!token) return world.toast(world.text(Text::BagFull));

    character.blessingPoints -= kBlessingExchangePoints;
    sealAndSave(world);
    world.hub.actionDelegate(Action::BagItemAdded, token->idrd);
    world.toast(formatText("%s 1 %s", world.text(Text::Receive), world.itemName(token->itemId)));
}

/// False while another video is pending, or the clock is not trusted. The reward follows when the host reports back.
bool startVideo(World& world, DialogType reward) {
    // videoRewardKind serves both as the reward to pay and as the mark of a pending video: above
    // 0, a second video is refused.
    if (world.player.videoRewardKind > 0 || !world.player.timeTrusted) return false;
    world.player.videoRewardKind = raw(reward);
    world.game.bridge().showVideoAd();
    return true;
}

void confirmBlessing(World& world, BlessingChoice choice) {
    if (choice == BlessingChoice::Exchange) exchangeBlessingPoints(world);
    if (choice == BlessingChoice::Video) startVideo(world, DialogType::Blessing);
}

// The offer closes whether or not a video starts, but the button is hidden only if one did.
void acceptVideoOffer(city& scene) {
    scene.windows().dismiss(WindowTag::VideoOffer);
    if (startVideo(scene.world(), DialogType::RewardedVideo)) scene.hud().hideVideoButton();
}

/// Joins the faction, or leaves it if it is the character's own.
void changeFaction(city& scene, int faction) {
    World& world = scene.world();
    CharObject& character = scene.character();
    const bool leaving = character.thelucChoice == faction;
    // A member of one faction who asks for another is turned away here, before anything is spent:
    // the way there leads through leaving first. Joining and leaving each take an item of their
    // own.
    if (!mapid::isFaction(faction) || (character.thelucChoice > 0 && !leaving)) return;
    if (!spend(world, findSealedInBag(world.player, leaving ? item::kRebirthMaterial3 : item::kScoreToken))) return;

    character.thelucChoice = leaving ? 0 : faction;
    sealAndSave(world);
    const std::string joined = formatText("[HT]%s %s", world.text(Text::Join), world.text(Text::Faction));
    world.toast(formatText("%s %s", joined, world.mapName(faction)));
    // Leaving ends here, after the skill ring has dropped the faction's skill. The chat lines and
    // the arrival effect belong to joining alone.
    if (leaving) return scene.ring().resetThelucSkill();

    world.say(ChatColour::Yellow, joined);
    world.say(ChatColour::Yellow, world.mapName());
    world.map.addEffChar(MapClass::kArrivalEffect, world.map.heroActor->position());
}

// Pays from the first token only; scores on several tokens are not added up. Two tokens of 400
// each do not buy the fixed prize at 500.
void exchangeScore(World& world, ScoreExchange exchange) {
    const std::string& notEnough = world.text(Text::NotEnough);
    const std::string& score = world.text(Text::Score);
    const std::string& battle = world.mapName(mapid::kClanWar);
    const ItemList tokens = scoreTokens(world.player, mapid::kClanWar);
    if (tokens.empty()) {
        return world.toast(formatText("%s %s [%s %s]", notEnough, world.itemName(item::kScoreToken), battle, score));
    }
    if (!isOneOf(exchange, ScoreExchange::FixedPrize, ScoreExchange::RandomPrize)) return;

    const ItemPtr& token = tokens.front();
    const bool fixed = exchange == ScoreExchange::FixedPrize;
    const int cost = fixed ? kFixedPrizeScore : kRandomPrizeScore;
    const int prizeId = fixed ? item::kOptionShard : Dice(world.random).choose(kScorePrizes);
    if (token->lineValue(1) < cost) return world.toast(formatText("%s %d %s %s", notEnough, cost, score, battle));

    // The prize must exist before the score is touched, so that a full bag leaves the token
    // unchanged.
    const ItemPtr prize = world.game.newItem(prizeId);
    if (!prize) return world.toast(world.text(Text::BagFull));
    // From a score of 1200 a random prize leaves 200. The score is part of the sealed token, so
    // the new seal has to follow the subtraction.
    token->lineValue(1) -= cost;
    world.game.reseal(*token);
    world.hub.actionDelegate(Action::BagItemAdded, prize->idrd);
}

void readSkillBook(World& world, int skillId) {
    if (!spend(world, findSealedInBag(world.player, item::kSkillBook))) return;
    SkillObject* skill = findLearnedSkill(world.player, skillId);
    const SkillObjectOpen* definition = world.player.skillOpens.find(skillId);
    // A skill whose seal does not hold is left alone: sealing it again below would make its
    // present values count as valid.
    if (!skill || !definition || !world.game.isSealed(*skill)) return;

    // The level is set, then sealed, then saved; saving before the new seal would store a skill
    // that no longer matches it.
    skill->level = 0;
    world.game.reseal(*skill);
    world.toast(formatText("%s: %s", world.text(Text::LearnSkill), definition->name));
    world.game.saveAll();
    world.hub.actionDelegate(Action::SkillLearn, skillId, SkillLearning::ClassSkillRaised);
}

}  // namespace

// The casts trust that `kind` was set by the offer of the same type. A type with nothing to carry
// out, such as a notice, falls through to the default and does nothing.
void carryOut(city& scene, DialogType type, int kind) {
    World& world = scene.world();
    switch (type) {
        case DialogType::RebirthItem: return useRebirthItem(scene, static_cast<RebirthKind>(kind));
        case DialogType::UnlockChest22: return unlockChest(world, scene.character().chestTaken1, kSecondChestStones);
        case DialogType::UnlockChest222: return unlockChest(world, scene.character().chestTaken2, kThirdChestStones);
        case DialogType::ResetTower: return resetTower(world);
        case DialogType::MapTicket: return useTicket(world, kind);
        case DialogType::ChestKey: return startOpeningChest(world, kind);
        case DialogType::Blessing: return confirmBlessing(world, static_cast<BlessingChoice>(kind));
        case DialogType::Faction: return changeFaction(scene, kind);
        case DialogType::ScoreExchange: return exchangeScore(world, static_cast<ScoreExchange>(kind));
        case DialogType::SkillBook: return readSkillBook(world, kind);
        case DialogType::RewardedVideo: return acceptVideoOffer(scene);
        default: return;
    }
}

}  // namespace velor
