#pragma once

/// Values of a world node's `nodeType`.
namespace velor::maptype {

constexpr int kMainTown = 1;  ///< opened for travel from the start
constexpr int kLesserTown = 2;
constexpr int kField = 3;
constexpr int kUntimed = 4;  ///< a hunting map that only portals and waystones lead to
constexpr int kBossLair = 5;
constexpr int kInstance = 6;
constexpr int kRankedBattle = 7;
constexpr int kTowerBattle = 8;
constexpr int kClassHome = 11;

constexpr bool isTown(int type) {
    return type <= kLesserTown;
}
constexpr bool isInstance(int type) {
    return type >= kBossLair;
}

}  // namespace velor::maptype

/// The world nodes that rules name, by their role (content/tables/world.tsv has them all).
namespace velor::mapid {

constexpr int kMainTown = 1;      ///< start of most classes; default of the return scroll
constexpr int kForestTown = 2;    ///< start of the archer; where timed maps end
constexpr int kSoulTown = 3;      ///< start of the lord; its altar opens the second lair
constexpr int kRevivalTown = 4;   ///< where a hero without a saved town wakes
constexpr int kReleaseTown = 5;   ///< exit of the prison; fallback of a shopping trip
constexpr int kFrontierTown = 6;  ///< exit of the sieges and of the statue defence

constexpr int kTicketHunt = 28;
constexpr int kBossChain = 29;
constexpr int kArena = 30;
constexpr int kFighterWaves = 31;
constexpr int kFortress = 32;  ///< twelve waves with turrets and a tower
constexpr int kMirror = 33;
constexpr int kVault = 34;
constexpr int kAntechamber = 35;
constexpr int kHuntingGround = 36;  ///< follows the antechamber; names a score counter
constexpr int kTreasure = 37;
constexpr int kDragonTrial = 38;
constexpr int kDuels = 39;
constexpr int kBattlefield = 40;
constexpr int kUnusedSkirmish = 41;  ///< named by rules; no such node is shipped
constexpr int kClanWar = 42;         ///< names a score counter
constexpr int kWarlords = 43;
constexpr int kBetrayal = 44;  ///< the allies change sides
constexpr int kSiege = 45;
constexpr int kUnusedBattle = 46;  ///< named by rules; no such node is shipped
constexpr int kGuardianSiege = 47;
constexpr int kFirstLair = 48;
constexpr int kSecondLair = 49;
constexpr int kTower = 50;
constexpr int kEscort = 52;
constexpr int kStatueDefence = 53;
constexpr int kFactionBattle = 54;
constexpr int kCampaignAssault = 55;

constexpr int kClassHomeBase = 70;  ///< plus the hero class
constexpr int kFirstClassHome = 71;
constexpr int kLastClassHome = 80;
constexpr int kAssassinPass = 101;  ///< leads to the vault and to the first lair
constexpr int kFirstFaction = 111;
constexpr int kLastFaction = 114;
constexpr int kPrison = 146;

constexpr bool isClassHome(int id) {
    return id >= kFirstClassHome && id <= kLastClassHome;
}
constexpr bool isFaction(int id) {
    return id >= kFirstFaction && id <= kLastFaction;
}

}  // namespace velor::mapid
