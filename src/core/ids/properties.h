#pragma once

/// Property codes: what an option line or a skill effect raises. A code below 1000 is also the id of its label.
namespace velor::prop {

constexpr int kNone = 0;

// Attributes
constexpr int kStrength = 39;
constexpr int kAgility = 40;
constexpr int kVitality = 41;
constexpr int kEnergy = 42;

// Attack
constexpr int kDamagePerLevel = 31;  ///< Adds the level divided by the value: less is better.
constexpr int kMaxDamage = 35;
constexpr int kMinDamage = 36;
constexpr int kPhysicalDamage = 147;
constexpr int kDamage = 185;
constexpr int kSkillDamage = 186;
constexpr int kMasterDamageA = 187;  ///< A fixed line of level-280 items; only a pet gains from it.
constexpr int kMasterDamageB = 188;  ///< Likewise.
constexpr int kPoisonDamage = 189;
constexpr int kEarthDamage = 190;
constexpr int kIceDamage = 191;
constexpr int kFireDamage = 192;
constexpr int kIncreasedDamage = 365;  ///< In percent.
constexpr int kMaxRollChance = 362;
constexpr int kAttackSpeed = 49;
constexpr int kAttackDelay = 160;  ///< What a curse adds to the frames between a monster's attacks.
constexpr int kHitRating = 153;
constexpr int kPrecision = 181;  ///< Added to the band that decides whether a blow lands.
constexpr int kArmourPierce = 164;
constexpr int kCritChance = 183;
constexpr int kPowerStrikeChance = 176;
constexpr int kPowerStrikeDamage = 177;  ///< Also counts towards an excellent strike.
constexpr int kExcellentChance = 148;
constexpr int kExcellentDamage = 37;
constexpr int kInflictedStatusTime = 331;
constexpr int kSummonHp = 241;
constexpr int kSummonAttack = 375;

// Defence
constexpr int kDefence = 363;
constexpr int kToughness = 165;  ///< Defence, and shorter statuses.
constexpr int kEvasion = 152;
constexpr int kEvasionRate = 149;  ///< Shown in percent; counts as evasion all the same.
constexpr int kDamageReduction = 349;
constexpr int kAbsorbedDamage = 366;
constexpr int kReflect = 178;
constexpr int kReflectGuard = 328;
constexpr int kForceResist = 43;
constexpr int kPoisonResist = 44;
constexpr int kEarthResist = 45;
constexpr int kIceResist = 46;
constexpr int kFireResist = 47;
constexpr int kOtherResist = 48;
constexpr int kAllResists = 161;
constexpr int kMaxResist = 244;

// The chance of suffering the status of each element, and how long it lasts
constexpr int kStunChance = 166;
constexpr int kPoisonChance = 167;
constexpr int kPetrifyChance = 168;
constexpr int kChillChance = 169;
constexpr int kBurnChance = 170;
constexpr int kStunTime = 171;
constexpr int kPoisonTime = 172;
constexpr int kPetrifyTime = 173;
constexpr int kChillTime = 174;
constexpr int kBurnTime = 175;

// Life, mana and stamina
constexpr int kMaxHp = 158;
constexpr int kMaxMp = 159;
constexpr int kMaxStamina = 182;
constexpr int kHpRegen = 154;
constexpr int kMpRegen = 155;
constexpr int kFullHealOnKill = 150;
constexpr int kHpOnKill = 156;
constexpr int kMpOnKill = 157;

// Others
constexpr int kGoldBonus = 14;
constexpr int kLuck = 52;
constexpr int kMoveSpeed = 162;
constexpr int kAllSkills = 163;
constexpr int kExpBonus = 248;
constexpr int kUpgradeLuck = 334;  ///< Read by the smith, in line 2 only.

// The lines of a seal, which only a pet gains from
constexpr int kSealElementDamage = 355;
constexpr int kSealPowerStrike = 356;
constexpr int kSealPlainDamage = 357;
constexpr int kSealResists = 358;
constexpr int kSealRatings = 359;
constexpr int kSealHp = 360;

// Codes that raise nothing: they say what the line's value is, or label a row of a card
constexpr int kReference = 1;  ///< The value names an item, a map, a monster or a skill.
constexpr int kItem = 10;
constexpr int kLevel = 16;
constexpr int kCompanionMark = 20;
constexpr int kSkill = 23;
constexpr int kPower = 50;
constexpr int kOpenLine = 69;  ///< Not identified or filled yet.
constexpr int kOpenSocket = 74;
constexpr int kExperience = 80;
constexpr int kGold = 81;
constexpr int kRequiredLevel = 204;
constexpr int kRequiredStrength = 205;
constexpr int kRequiredAgility = 206;
constexpr int kVolume = 210;
constexpr int kUsesSkill = 234;
constexpr int kManaCost = 242;
constexpr int kSummonsMonster = 273;
constexpr int kBookGrade = 325;
constexpr int kOptionCount = 339;
constexpr int kFaction = 361;
constexpr int kBountiesLeft = -55;  ///< The task in line 7 of a decree.
constexpr int kHandInsLeft = -60;

// Percent forms: the flat code plus 3000
constexpr int kPercentBase = 3000;
constexpr int kPhysicalDamagePct = 3147;
constexpr int kMaxHpPct = 3158;
constexpr int kMaxMpPct = 3159;
constexpr int kMaxStaminaPct = 3182;
constexpr int kDamagePct = 3185;
constexpr int kSkillDamagePct = 3186;
constexpr int kPoisonDamagePct = 3189;
constexpr int kEarthDamagePct = 3190;
constexpr int kIceDamagePct = 3191;
constexpr int kFireDamagePct = 3192;

/// A skill line raises the level of the skill (code - kSkillLineBase).
constexpr int kSkillLineBase = 1000;
/// A skill effect above this is a percent bonus to the skill (code - kSkillSynergyBase).
constexpr int kSkillSynergyBase = 6000;
/// A code above this raises the level of the pet's own skill with that very id.
constexpr int kPetSkillBase = 10000;

constexpr bool isSkillLine(int code) {
    return code > kSkillLineBase && code < kPercentBase;
}

constexpr int skillLine(int skillId) {
    return skillId + kSkillLineBase;
}

constexpr int skillOfLine(int code) {
    return code - kSkillLineBase;
}

}  // namespace velor::prop
