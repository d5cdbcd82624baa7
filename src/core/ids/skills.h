#pragma once

#include <array>

#include "core/ids/heroes.h"

namespace velor {

/// How a skill acts. The order carries meaning, see the predicates below.
enum class SkillType : int {
    Passive = 0,
    Flying = 1,
    Homing = 2,
    Area = 3,
    Trap = 4,
    LastAttack = 9,
    Aura = 10,
    Buff = 20,
    Curse = 30,
    Summon = 35,
    Special = 40,
    TimedAttack = 50,
    TimedBuff = 51,
    OnHit = 52,
    OnHurt = 53,
    BelowHalfHp = 54,
    BelowQuarterHp = 55,
    LastAutomatic = 59,
    Basic = 100,
};

constexpr bool isAttack(SkillType type) {
    return type >= SkillType::Flying && type <= SkillType::LastAttack;
}

/// Fires by itself, on a timer or on an event of the fight.
constexpr bool isAutomatic(SkillType type) {
    return type >= SkillType::TimedAttack && type <= SkillType::LastAutomatic;
}

/// The element of a hit, which is also the status that it may cause.
enum class Element : int {
    Neutral = 0,  ///< No status; met by `resistOther`.
    Force = 1,    ///< Stuns.
    Poison = 2,   ///< Hurts over time.
    Earth = 3,    ///< Petrifies.
    Ice = 4,      ///< Slows.
    Fire = 5,     ///< Makes the hero's hits hurt more.
};

/// The elements from Force to Fire, which have a resist and a status each.
constexpr int kElementCount = 5;

/// A skill's `classCode`: a class, the digits of the classes that share it, or one of these.
/// Skills that items or meridians grant have a negative one.
namespace class_code {
constexpr int kMageSpellblade = 14;
constexpr int kKnightSpellblade = 24;
constexpr int kCasters = 146;
constexpr int kSwordsmen = 245;
constexpr int kKnightBrawler = 2457;  ///< Despite its digits, spellblades and lords do not learn these.
constexpr int kMaster = 9999;

/// Whether some class learns it in its tree, paying with hero levels.
constexpr bool isClassSkill(int classCode) {
    return classCode >= 1 && classCode != kMaster;
}

constexpr bool isMaster(int classCode) {
    return classCode == kMaster;
}

constexpr bool isGranted(int classCode) {
    return classCode < 0;
}

/// Whether a skill of that code is in the tree of that class.
constexpr bool belongsTo(int classCode, HeroClass heroClass) {
    using enum HeroClass;
    switch (classCode) {
        case kMageSpellblade: return heroClass == Mage || heroClass == Spellblade;
        case kKnightSpellblade: return heroClass == Knight || heroClass == Spellblade;
        case kCasters: return heroClass == Mage || heroClass == Spellblade || heroClass == Summoner;
        case kSwordsmen: return heroClass == Knight || heroClass == Spellblade || heroClass == Lord;
        case kKnightBrawler: return heroClass == Knight || heroClass == Brawler;
        default: return classCode == static_cast<int>(heroClass);
    }
}
}  // namespace class_code

/// The skill definitions that the code knows by name.
namespace skill {

// Mage
constexpr int kFireBurst = 1;
constexpr int kEnergyBolt = 2;
constexpr int kFrostBurst = 4;
constexpr int kBlink = 5;
constexpr int kMeteorShower = 6;
constexpr int kFlameStar = 7;
constexpr int kCompanionShot = 8;
constexpr int kPoisonCloud = 9;
constexpr int kWhirlwinds = 10;
constexpr int kCurlingSpirits = 11;
constexpr int kFireNova = 12;
constexpr int kWaveFan = 13;
constexpr int kFallingBolts = 14;
constexpr int kFlamePillar = 15;
constexpr int kTrapWall = 16;
constexpr int kMageAura = 17;
constexpr int kGreatBolts = 18;
constexpr int kIceShards = 19;
constexpr int kNovaRing = 20;
constexpr int kConvergingShots = 22;

// Knight
constexpr int kLunge = 32;
constexpr int kUppercut = 33;
constexpr int kEchoSlash = 34;
constexpr int kCleave = 35;
constexpr int kHeavySlash = 36;
constexpr int kTwinSlash = 37;
constexpr int kOrbitingBlades = 38;
constexpr int kKnightAura = 39;
constexpr int kBladeRain = 40;
constexpr int kSweep = 41;
constexpr int kGroundSlam = 42;
constexpr int kBladeRing = 43;
constexpr int kTripleThrust = 44;
constexpr int kThrustFlurry = 45;

// Archer
constexpr int kHealingBurst = 51;
constexpr int kArcherAura = 53;
constexpr int kTripleShot = 60;
constexpr int kSeekingArrows = 61;
constexpr int kBlastArrow = 62;
constexpr int kVolley = 63;
constexpr int kArrowRain = 66;
constexpr int kHighBurstShot = 72;

// Spellblade
constexpr int kFlameStrike = 81;
constexpr int kSlashFan = 82;
constexpr int kSavageStrike = 83;  ///< Also the attack of every summon.
constexpr int kStormStar = 84;
constexpr int kArcaneBurst = 85;
constexpr int kBladeLanes = 86;
constexpr int kBurstShot = 89;

// Lord
constexpr int kBendingArcs = 102;
constexpr int kLordAura = 103;
constexpr int kSnakingShots = 107;
constexpr int kQuakeStar = 108;
constexpr int kDaunt = 109;
constexpr int kFireColumns = 110;

// Summoner
constexpr int kDrainLife = 121;
constexpr int kSplittingSpirits = 122;
constexpr int kSleep = 123;
constexpr int kSummonerAura = 124;
constexpr int kEliteAura = 125;  ///< Also marks bosses, elites and quest monsters.
constexpr int kHexStar = 128;
constexpr int kOrbSkillA = 129;
constexpr int kOrbSkillB = 130;
constexpr int kPulsingOrbs = 131;
constexpr int kOrbSkillC = 132;

// Brawler
constexpr int kJab = 151;
constexpr int kStaggeredFists = 152;
constexpr int kHook = 153;
constexpr int kShockPunch = 154;
constexpr int kChainLightning = 155;
constexpr int kReturningFists = 156;
constexpr int kBrawlerAura = 158;
constexpr int kFistLanes = 160;

// Outside the class trees
constexpr int kSparkShot = 173;
constexpr int kStunRing = 203;
constexpr int kGroundBurst = 204;
constexpr int kSkyBurst = 207;
constexpr int kShatterShot = 211;
constexpr int kLevel120Base = 300;  ///< Plus the class: the skill that its level-120 book names.
constexpr int kStunningProc = 301;  ///< Also casts kStunRing.
constexpr int kUnalignedFragment = 319;
constexpr int kFirstFragmentSkill = 321;  ///< Four, in the order of the factions.
constexpr int kLastFragmentSkill = 324;
constexpr int kGreatBurstShot = 332;
constexpr int kSeekingSwarm = 333;
constexpr int kFirstSealSkill = 410;  ///< Five, the rarest first.
constexpr int kFirstRelicSkill = 416;
constexpr int kSecondRelicSkill = 417;
constexpr int kGiftTrinketSkill = 418;
constexpr int kFactionFrenzy = 424;
constexpr int kDecreeBlessing = 425;
constexpr int kMeridian = 495;
constexpr int kBossCurse = 496;
constexpr int kSupportIdLimit = 500;  ///< A support effect below this is a skill's, from here on an item's.

// Master skills
constexpr int kInertMastery = 427;
constexpr int kFirstWeaponMastery = 440;  ///< Five, one for each weapon group.
constexpr int kLastWeaponMastery = 444;
constexpr int kShieldMastery = 445;
constexpr int kWingMastery = 446;

// What a manual or a mount grants
constexpr int kFactionStorm = 521;
constexpr int kFactionWall = 522;
constexpr int kFactionOrbit = 523;
constexpr int kFactionSwarm = 524;
constexpr int kMountPhysical = 525;
constexpr int kMountMagic = 526;

/// What a skill charm may raise.
inline constexpr std::array kSkillCharmSkills{311, 312, 313, 314, 315, 316, 317, 318, 320, 329, 330};
/// The attacks that a pet's skill token may name.
inline constexpr std::array kPetTokenAttacks{332, 333, 8, 14, 211, 153, 21, 34, 44, 158, 173, 72, 89, 93, 163};

constexpr int kPlainAttackBase = 1000;
constexpr int kPetFallbackAttack = 10008;

/// A plain attack has an id but no definition.
constexpr int plainAttack(HeroClass heroClass) {
    return kPlainAttackBase + static_cast<int>(heroClass);
}

constexpr bool isFactionSkill(int id) {
    return id >= kFactionStorm && id <= kFactionSwarm;
}

/// The skill that the manual of a faction teaches; a faction goes by the id of its map.
constexpr int ofFactionManual(int faction) {
    return faction + 410;
}

/// The skill that the fragment of a faction raises.
constexpr int ofFactionFragment(int faction) {
    return faction + 210;
}

}  // namespace skill

}  // namespace velor
