/*
 * Gives names to the numbers by which rules refer to NPCs, to the places where they stand and to
 * the rows of their dialogs. The three sets are separate number spaces of plain `int`, so the
 * compiler does not notice when one is passed for another: 10 is the event host as an NPC but the
 * storage chest as a service. Within the services no two constants share a value, which lets a
 * single number identify a dialog row.
 */
#pragma once

/// The NPCs that rules name (content/tables/npcs.tsv has them all).
namespace velor::npcid {

constexpr int kSmith = 1;
constexpr int kOptionSmith = 5;
constexpr int kWaystone = 6;
constexpr int kStorageChest = 7;
constexpr int kClassMaster = 8;
constexpr int kMessenger = 9;  ///< appears only from master tier 1
constexpr int kEventHost = 10;
constexpr int kStranger = 11;  ///< turns into the assassin
constexpr int kSiegeHost = 12;
constexpr int kMapChest = 15;
constexpr int kArenaHost = 17;
constexpr int kHuntHost = 18;
constexpr int kBattleHost = 21;
constexpr int kMerchant = 25;
constexpr int kTraveller = 27;
constexpr int kDormantTurret = 30;
constexpr int kAltar = 31;
constexpr int kWingSmith = 37;
/// These show their text as a role label.
constexpr int kFirstLabelled = 38;
// The range is inclusive, so ids 38 to 47 count as labelled and the wing smith at 37 falls just
// outside it.
constexpr int kLastLabelled = 47;
constexpr int kCollector = 81;
constexpr int kScenery = 91;

}  // namespace velor::npcid

/// An NPC's `bValue` when it is not the id of the one node where it stands.
namespace velor::npcplace {

// All four are negative, so they cannot be mistaken for a node id, which starts at 1. The first
// two are the negated `maptype` values of their towns, but the pattern ends there: -3 means
// anywhere, not `maptype::kField`.
constexpr int kMainTowns = -1;
constexpr int kLesserTowns = -2;
constexpr int kAnywhere = -3;
constexpr int kAllTowns = -12;

}  // namespace velor::npcplace

/// What an NPC can offer: one row of its dialog each.
namespace velor::serviceid {

// Has the same value as `kNoNpcChoice`, so no real service may use -1.
constexpr int kClose = -1;
constexpr int kBack = 10000;

constexpr int kWeaponShop = 1;
constexpr int kArmourShop = 2;
constexpr int kJewelleryShop = 3;
constexpr int kPotionShop = 4;
constexpr int kWingShop = 5;
constexpr int kMoneyShop = 2000;
constexpr int kStorageChest = 10;
constexpr int kExtraChest = 11;
constexpr int kSecondExtraChest = 12;
constexpr int kTraining = 13;

constexpr int kResetSkills = 20;
constexpr int kResetPotential = 21;
constexpr int kResetMasterSkills = 22;
constexpr int kRebirth = 24;
constexpr int kChangeClass = 25;
constexpr int kResetPet = 26;
constexpr int kQuestList = 30;
constexpr int kFightStranger = 31;
constexpr int kBounty = 55;
constexpr int kHandIn = 60;
constexpr int kFaction = 119;
constexpr int kOnlineGiftCode = 1910;
constexpr int kOpenMapChest = 2100;
constexpr int kAttendance = 2112;

constexpr int kTravelToMainTown = 1001;
constexpr int kTravelToLesserTown = 1002;
constexpr int kReturnToField = 1004;
constexpr int kTravelToClassHome = 1005;
/// These four travel to the faction map of the same id.
constexpr int kFirstFactionTravel = 111;
// Must stay equal to `mapid::kLastFaction`, as the first must to `mapid::kFirstFaction`, because
// the service id doubles as the map id. Other services sit on both sides, at 110 and 115, so a new
// one must not be numbered inside 111 to 114.
constexpr int kLastFactionTravel = 114;

// Unlike the faction services, these ids are not map ids: 50 here enters the boss chain, which is
// map 29, while map 50 is the tower, entered by 73.
constexpr int kEnterBossChain = 50;
constexpr int kEnterAntechamber = 51;
constexpr int kEnterMirror = 52;
// A second id for the mirror, so code that tests for that service has to accept both 52 and 85.
constexpr int kEnterMirrorAlias = 85;
constexpr int kEnterFighterWaves = 61;
constexpr int kEnterArena = 65;
constexpr int kEnterSiege = 71;
constexpr int kEnterTower = 73;
constexpr int kEnterEscort = 74;
constexpr int kRestartTower = 75;
constexpr int kEnterStatueDefence = 76;
constexpr int kEnterDragonTrial = 90;
constexpr int kEnterFactionBattle = 120;
constexpr int kEnterDuels = 300;
constexpr int kEnterWarlords = 302;
constexpr int kEnterBetrayal = 303;
constexpr int kEnterBattlefield = 333;
constexpr int kEnterClanWar = 334;
constexpr int kEnterGuardianSiege = 2105;
constexpr int kEnterFortress = 3005;
constexpr int kStartEscort = 2001;
constexpr int kEscortReward = 2002;
constexpr int kWakeTurret = 2005;
constexpr int kActivateAltar = 2006;
constexpr int kScoreForCharm = 3002;
constexpr int kScoreForShard = 3003;

constexpr int kMakeOptionStone = 58;
constexpr int kSetOptionStone = 59;
constexpr int kRemoveOptionStone = 62;
constexpr int kCraftWolf = 63;
constexpr int kCraftGoldenWolf = 64;
constexpr int kCraftWarHorse = 66;
constexpr int kRaiseSkillTalisman = 81;
constexpr int kCraftRelic = 100;
constexpr int kCraftWings1 = 101;
constexpr int kCraftWings2 = 102;
constexpr int kCraftWings3 = 103;
constexpr int kPunchWings = 104;
constexpr int kPunchShield = 105;
constexpr int kUpgrade = 110;
constexpr int kRaiseFourthLine = 115;
constexpr int kCraftRawSocketStone = 116;
constexpr int kCraftSocketJewel = 117;
constexpr int kSetLineGem = 118;
constexpr int kSetSocketJewel = 127;
constexpr int kRemoveSocketJewel = 137;
constexpr int kAddFixedLines = 139;
constexpr int kOpenSealedBox = 554;
constexpr int kSplitStack = 665;
// Matches the id of `item::kScoreToken` only by number; the two are unrelated.
constexpr int kMergeStacks = 666;
constexpr int kFillOptionTalisman = 3004;
constexpr int kCraftShield = 3006;
constexpr int kCraftBook = 3007;
constexpr int kCraftOrb = 3008;
constexpr int kGraftSouls = 3016;
constexpr int kRemoveSouls = 3017;
constexpr int kPunchSoulHole = 3018;

constexpr int kTreasureWheel = 91;
constexpr int kBlessing = 92;
constexpr int kLuckySticks = 94;
constexpr int kOpenGoldenBox = 552;
constexpr int kDeliverCharm = 811;
constexpr int kEventDraw = 1900;
constexpr int kExchangeTreasureMap = 1950;
constexpr int kExchangeBook150 = 2109;
constexpr int kExchangeBook120 = 2111;
constexpr int kMakeDecree = 4001;

}  // namespace velor::serviceid
