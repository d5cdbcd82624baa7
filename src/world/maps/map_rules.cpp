/*
 * Holds what a map does when its own rules say nothing else, and finds the rules for a map id.
 * Callers go through rulesOf and then use the virtual methods of what it returns, so an id without
 * a case behaves as an ordinary map. An override replaces the default kill completely, unless it
 * calls it.
 */
#include "world/maps/map_rules.h"

#include "core/gameplay_delegate.h"
#include "world/maps/all_rules.h"
#include "world/maps/staging.h"

namespace velor {
namespace {

// The base class cannot be created by itself, as its destructor is protected; this empty type
// makes its defaults usable.
class OrdinaryMap final : public MapRules {};

}  // namespace

void MapRules::timeUp(World& world) const {
    // The result is shown before the hero is sent to town, while the battle map is still the
    // current one.
    if (world.map.nodeType() == maptype::kRankedBattle) world.host.showBattleResult();
    world.goTo(mapid::kForestTown);
}

// An assassin is left out even when it is elite, so that one met on a map or in a chest does not
// complete a bounty.
KillReward MapRules::kill(World& world, MonterObject& victim) const {
    if (victim.kind == monsterid::kBandit) {
        world.spawners.rareBossDone = false;
    } else if (victim.isElite && victim.kind != monsterid::kAssassin) {
        // Any other elite is the target of a bounty.
        CharObject& character = world.character();
        // -1 leaves no bounty target. The toast counts from 1, so index 0 is shown as 1.
        character.bountyMonster = -1;
        world.game.resealCharacter();
        world.toast(
            formatText("%s %s %d", world.text(Text::Completed), world.text(Text::Bounty), character.bountyIndex + 1));
    }
    return KillReward::ordinary();
}

// Class homes and factions are recognised by a test, not by single ids, so they come before the
// switch.
const MapRules& rulesOf(int mapId) {
    using namespace mapid;
    if (isClassHome(mapId)) return classHomeRules();
    if (isFaction(mapId)) return factionHomeRules();
    switch (mapId) {
        case kSoulTown: return soulTownRules();
        case kBossChain: return bossChainRules();
        case kArena: return arenaRules();
        case kFighterWaves: return fighterWavesRules();
        case kFortress: return fortressRules();
        case kMirror: return mirrorRules();
        case kAntechamber: return antechamberRules();
        case kHuntingGround: return huntingGroundRules();
        case kTreasure: return treasureRules();
        case kDragonTrial: return dragonTrialRules();
        case kDuels: return duelsRules();
        case kBattlefield: return battlefieldRules();
        case kClanWar: return clanWarRules();
        case kWarlords: return warlordsRules();
        case kBetrayal: return betrayalRules();
        case kSiege: return siegeRules();
        case kGuardianSiege: return guardianSiegeRules();
        case kTower: return towerRules();
        case kEscort: return escortRules();
        case kStatueDefence: return statueDefenceRules();
        case kFactionBattle: return factionBattleRules();
        case kCampaignAssault: return campaignAssaultRules();
        case kAssassinPass: return assassinPassRules();
        default: return theRules<OrdinaryMap>();
    }
}

}  // namespace velor
