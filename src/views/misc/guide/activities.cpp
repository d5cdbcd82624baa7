#include "views/misc/guide/activities.h"

#include <algorithm>

#include "core/definitions/static_checks.h"
#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/npcs.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "engine/strings.h"

namespace velor {
namespace {

using namespace item;
using namespace item_level;
using namespace mapid;
using namespace npcid;

constexpr Token kHonour{Token::Kind::Honour};

constexpr Token one(int itemId) {
    return {Token::Kind::Item, itemId};
}

constexpr Token gear(int level) {
    return {Token::Kind::GearOfLevel, level};
}

struct Offer {
    int mapId;
    int npcId;
    Tokens rewards;
};

constexpr Offer kOffers[]{
    {kBossChain, kHuntHost, {one(kRawOre), one(kSwiftCharm), one(kExpBooster), kHonour}},
    {kArena, kArenaHost, {one(kOptionShard), one(kPointReset), one(kExpBooster), kHonour}},
    {kFighterWaves, kSiegeHost, {one(kSocketMould), one(kExpBooster), kHonour}},
    {kFortress, kArenaHost, {gear(kMaster), one(kEnergyPill), one(kOptionShard), kHonour}},
    {kMirror, kMessenger, {one(kPointReset), one(kLuckBooster), kHonour}},
    {kHuntingGround, kHuntHost, {one(kScoreToken)}},
    {kDragonTrial, kMessenger, {one(kLineStone), one(kRebirthMaterial1), one(kExpBooster), kHonour}},
    {kDuels, kArenaHost, {one(kOptionShard), one(kExpBooster), one(kLuckBooster), kHonour}},
    {kBattlefield, kBattleHost, {gear(kMaster), one(kLineStone), one(kTreasureMap)}},
    {kClanWar, kBattleHost, {gear(kFine), one(kLineStone), one(kTreasureMap)}},
    {kWarlords, kHuntHost, {one(kRawOre), one(kLuckBooster), kHonour}},
    {kBetrayal,
     kArenaHost,
     {gear(kSocketed), one(kForgeStone), one(kGuardCompanion), one(kMasterSkillReset), one(kRebirthMaterial2)}},
    {kSiege, kSiegeHost, {gear(kFine), one(kRiskyStone), one(kExpBooster), one(kLuckBooster), kHonour}},
    {kGuardianSiege, kSiegeHost, {gear(kMaster), one(kRiskyStone), one(kExpBooster), one(kLuckBooster), kHonour}},
    {kTower, kMerchant, {gear(kCommonMax), one(kLuckBooster), kHonour}},
    {kEscort, kMerchant, {gear(kSocketed), one(kAttackSpeedCharm)}},
    {kStatueDefence, kSiegeHost, {one(kGuardCompanion), one(kExpBooster), kHonour}},
};

std::vector<Activity> listCrafts(const PlayerClass& player) {
    const auto words = [&](Text first, Text second) {
        return formatText("%s %s", player.getText(first), player.getText(second));
    };
    /// The number that the option smith's title carries.
    constexpr int kOptionSmithNumber = 380;
    const Tokens upgrading{one(kSureStone), one(kRiskyStone), one(kLineStone), one(kLineGem)};
    const Tokens socketing{gear(kSocketed), one(kSocketMould), one(kFirstSocketJewel), one(kFirstSocketJewel + 1),
                           one(kFirstSocketJewel + 2)};
    return {
        {words(Text::Upgrade, Text::Item), true, 1, kSmith, upgrading},
        {formatText("%s %d", player.getText(Text::Item), kOptionSmithNumber),
         true,
         1,
         kOptionSmith,
         {gear(kMaster), one(kMasterCatalyst)}},
        {words(Text::Item, Text::Socket), true, 1, kWingSmith, socketing},
        {words(Text::Item, Text::Wings), true, 10, kWingSmith, {one(kWings1A), one(kWingFeather)}},
    };
}

/// Not the maps that only another instance, an item or a faction leads to.
bool isListed(const WorldObject& node) {
    return maptype::isInstance(node.nodeType) && isSealed(node) && !isFaction(node.id) &&
           !isOneOf(node.id, kVault, kAntechamber, kTreasure, kFactionBattle, kCampaignAssault);
}

}  // namespace

std::vector<Activity> listActivities(const PlayerClass& player) {
    std::vector<Activity> activities = listCrafts(player);
    for (const WorldObject& node : player.worldObjects) {
        if (!isListed(node)) continue;
        const Offer* found = std::ranges::find(kOffers, node.id, &Offer::mapId);
        const Offer offer = found == std::end(kOffers) ? Offer{} : *found;
        activities.push_back({node.name, false, node.requiredLevel, offer.npcId, offer.rewards});
    }
    return activities;
}

int destinationOf(const NpcObjectOpen& npc) {
    if (npc.bValue == npcplace::kMainTowns) return kMainTown;
    return npc.bValue == npcplace::kAnywhere ? 0 : npc.bValue;
}

}  // namespace velor
