#pragma once

namespace velor {

/// What an item is for. The order carries meaning: ranges of kinds share rules, see the predicates below.
enum class ItemKind : int {
    None = 0,

    // Equipment
    Weapon = 1,
    Amulet = 2,
    Ring = 3,
    Shield = 4,  ///< Any off-hand item.
    Helmet = 5,
    Armour = 6,
    Gloves = 7,
    Boots = 8,
    Trousers = 9,
    Wings = 10,

    // Extra equipment
    OptionTalisman = 11,  ///< Has open lines that option shards fill.
    SkillTalisman = 12,   ///< Its skill lines unlock with power points.
    AttributeCharm = 13,
    Companion = 14,    ///< Companions and mounts.
    ManualAlias = 15,  ///< Counts against the one manual that may be worn.
    PetAlias = 16,     ///< Counts against the one pet that may be worn.
    LastRolled = 19,
    Unwearable = 20,

    // The pet family, worn without requirements. From Pet on, the item of a kind has the id kind + 200.
    Charm = 21,
    LastCharm = 30,
    Pet = 31,
    Manual = 32,
    SectToken = 33,
    Relic = 34,
    FactionFragment = 35,
    VitalCharm = 38,
    Seal = 39,
    Decree = 40,
    SkillCharm = 41,
    MentorToken = 43,
    PetSkillToken = 44,
    LastWearable = 50,

    Box = 101,
    Consumable = 200,
    Service = 290,   ///< Pays for a reset or a class change.
    Jewel = 300,     ///< Stackable smith material.
    Material = 301,  ///< Single smith material, which may carry lines.
    Stackable = 302,
    LuckyStick = 303,
    RawSocketStone = 304,
    SocketJewel = 305,
    SoulGem = 306,
    Recipe = 400,
    Summon = 451,
    SkillVolume = 452,
    RebirthMaterial = 453,
    Key = 460,
    SetStone = 461,
    Quest = 555,
};

/// Weapons, jewellery and armour: what drops at random and takes souls.
constexpr bool isGear(ItemKind kind) {
    return kind <= ItemKind::Trousers;
}

/// Gear and wings: what has main rolls and can be upgraded.
constexpr bool isEquipment(ItemKind kind) {
    return kind <= ItemKind::Wings;
}

/// The five pieces from the helmet to the trousers.
constexpr bool isArmour(ItemKind kind) {
    return kind >= ItemKind::Helmet && kind <= ItemKind::Trousers;
}

constexpr bool isPetFamily(ItemKind kind) {
    return kind >= ItemKind::Charm && kind <= ItemKind::PetSkillToken;
}

constexpr bool isStackable(ItemKind kind) {
    return kind == ItemKind::Consumable || kind == ItemKind::Jewel || kind == ItemKind::Stackable;
}

constexpr int kMaxStack = 50;

/// Item levels that are grades of their own, each with its name colour and background.
namespace item_level {
constexpr int kCommonMax = 90;  ///< The highest that ordinary drops reach.
constexpr int kFine = 100;
constexpr int kRare = 120;
constexpr int kMaster = 280;    ///< Needs master tier 1.
constexpr int kSocketed = 300;  ///< Needs master tier 2, and has sockets.
}  // namespace item_level

/// A weapon's `marker` is this base plus its group, 1 to 5.
constexpr int kWeaponMarkerBase = 10000;
/// The marker of the one-handed weapons, which dual wielders may hold in the off hand.
constexpr int kOffHandMarker = 10002;

/// The item definitions that the code knows by name.
namespace item {

// Equipment
constexpr int kPlainArmour = 1;
constexpr int kStarterBoots = 3;
constexpr int kMageRewardArmour = 6;
constexpr int kGiftArmourA = 10;
constexpr int kKnightRewardArmour = 26;
constexpr int kGiftArmourB = 30;
constexpr int kGiftArmourC = 35;
constexpr int kArcherRewardArmour = 46;
constexpr int kSpellbladeRewardArmour = 61;
constexpr int kBrawlerRewardArmour = 96;
constexpr int kVideoPrizeArmour = 98;  ///< Never for sale.
constexpr int kStarterStaff = 111;     ///< The first of the staffs, whose damage roll also raises skill damage.
constexpr int kMageRewardStaff = 115;
constexpr int kLastStaff = 117;
constexpr int kStarterSword = 118;
constexpr int kRewardSword = 122;
constexpr int kStarterBow = 125;
constexpr int kRewardBow = 129;
constexpr int kRewardSceptre = 136;
constexpr int kRewardWand = 139;
constexpr int kRewardClaws = 142;
constexpr int kPlainShield = 151;
constexpr int kCraftedShield = 153;
constexpr int kCraftedPhysicalShield = 154;
constexpr int kMageBook = 155;
constexpr int kSummonerOrb = 156;
constexpr int kForgedRelic = 192;  ///< The step between a +4 weapon and wings; never drawn at random.
constexpr int kEventTrinket = 215;
constexpr int kGiftTrinket = 958;
constexpr int kFirstResistRing = 1001;  ///< Six rings, whose roll is one resist each.
constexpr int kLastResistRing = 1006;
constexpr int kPlainAmulet = 1101;

// What recipes yield: four families, each with its best item first.
constexpr int kRecipeFamilyA = 101;  ///< To 104.
constexpr int kRecipeFamilyB = 105;  ///< To 109.
constexpr int kRecipeFamilyC = 950;  ///< To 953.
constexpr int kRecipeFamilyD = 954;  ///< To 957.

// Set pieces
constexpr int kSetRingA = 708;
constexpr int kSetRingB = 709;
constexpr int kSetSword = 728;  ///< One-handed.
constexpr int kSetBow = 756;
constexpr int kSetClawsA = 805;
constexpr int kSetClawsB = 810;
constexpr int kSetVenomWeapon = 839;

// Wings: two lines, A and B, of three grades; the next grade is two ids on.
constexpr int kWings1A = 161;
constexpr int kWings1B = 162;
constexpr int kWings2A = 163;
constexpr int kWings2B = 164;
constexpr int kWings3A = 165;
constexpr int kWings3B = 166;

// Extra equipment
constexpr int kGuardCompanion = 171;   ///< Forged into the blue wolf.
constexpr int kFierceCompanion = 172;  ///< Forged into the black wolf.
constexpr int kMount = 173;
constexpr int kSkillTalisman = 181;
constexpr int kOptionTalisman = 182;

// The pet family
constexpr int kUnsoldTrinket = 210;
constexpr int kPhysicalCharm = 221;
constexpr int kSkillDamageCharm = 222;
constexpr int kHitCharm = 223;
constexpr int kPowerStrikeCharm = 224;
constexpr int kAttackSpeedCharm = 225;
constexpr int kLifeCharm = 226;
constexpr int kResistCharm = 227;
constexpr int kDefenceCharm = 228;
constexpr int kPierceCharm = 229;
constexpr int kSwiftCharm = 230;
constexpr int kFirstCharm = kPhysicalCharm;
constexpr int kLastCharm = kSwiftCharm;
constexpr int kPet = 231;
constexpr int kManual = 232;
constexpr int kSectToken = 233;
constexpr int kRelic = 234;
constexpr int kFactionFragment = 235;
constexpr int kVitalCharm = 238;
constexpr int kSeal = 239;
constexpr int kDecree = 240;
constexpr int kSkillCharm = 241;
constexpr int kMentorToken = 243;
constexpr int kPetSkillToken = 244;

// Soul gems, in rising grade
constexpr int kSoulOfLife = 300;
constexpr int kSoulOfFire = 301;
constexpr int kSoulOfMight = 302;
constexpr int kSoulOfIce = 303;
constexpr int kSoulOfEvasion = 304;
constexpr int kSoulOfHaste = 305;
constexpr int kSoulOfMana = 306;
constexpr int kSoulOfPoison = 307;
constexpr int kSoulOfPower = 308;
constexpr int kSoulOfExcellence = 309;
constexpr int kSoulOfMagic = 310;
constexpr int kSoulOfPrecision = 311;
constexpr int kSoulOfAim = 312;
constexpr int kSoulOfDefence = 313;
constexpr int kSoulOfWar = 314;
constexpr int kFirstSoul = kSoulOfLife;
constexpr int kLastSoul = kSoulOfWar;

// Books, boxes and keys
constexpr int kSkillBook = 551;
constexpr int kSetBox = 552;
constexpr int kPortableChest = 553;
constexpr int kSealedSetBox = 554;
constexpr int kRebirthToken = 555;
constexpr int kExtraChestKey = 556;

// Consumables
constexpr int kSmallHpPotion = 601;
constexpr int kSmallMpPotion = 602;
constexpr int kSmallMixedPotion = 603;
constexpr int kLargeHpPotion = 604;
constexpr int kLargeMpPotion = 605;
constexpr int kLargeMixedPotion = 606;
constexpr int kStaminaPotion = 607;
constexpr int kFirstPotion = kSmallHpPotion;
constexpr int kLastPotion = 608;
constexpr int kExpBooster = 609;
constexpr int kLuckBooster = 610;
constexpr int kInertBooster = 611;
constexpr int kPetBooster = 612;
constexpr int kReturnScroll = 620;
constexpr int kWheelTreasure = 632;

// Services
constexpr int kSkillReset = 641;
constexpr int kPointReset = 642;
constexpr int kMasterSkillReset = 643;
constexpr int kClassChange = 644;
constexpr int kPetReset = 645;

// The smith's materials
constexpr int kForgeStone = 650;
constexpr int kSureStone = 651;
constexpr int kRiskyStone = 652;
constexpr int kCraftStone = 653;
constexpr int kRawOre = 654;
constexpr int kProtectionCharm = 655;
constexpr int kPowerShard = 661;
constexpr int kUnsoldShard = 662;
constexpr int kOptionShard = 663;
constexpr int kEnergyPill = 664;
constexpr int kScoreToken = 666;
constexpr int kGoldPouch = 667;
constexpr int kLineStone = 668;       ///< Raises option line 4.
constexpr int kMasterCatalyst = 669;  ///< For the fixed lines of level-280 items.
constexpr int kOptionStone = 670;
constexpr int kLuckyStick = 671;
constexpr int kPhysicalCatalystA = 672;
constexpr int kPhysicalCatalystB = 673;
constexpr int kSocketMould = 675;
constexpr int kWingFeather = 676;
constexpr int kLineGem = 677;  ///< Offers one line for each kind of gear.
constexpr int kMountMaterial = 678;
constexpr int kDrill = 679;
constexpr int kBlueprint = 680;
constexpr int kFirstRawSocketStone = 681;  ///< Six, one for each socket family.
constexpr int kLastRawSocketStone = 686;
constexpr int kFirstSocketJewel = 691;  ///< Six, in the order of their raw stones.
constexpr int kLastSocketJewel = 696;

// Recipes
constexpr int kRecipeMaterial1 = 701;
constexpr int kRecipeMaterial2 = 702;
constexpr int kRecipeMaterial3 = 703;
constexpr int kRecipeMaterial4 = 704;
constexpr int kRecipeMaterial5 = 705;
constexpr int kRecipeMaterial6 = 706;
constexpr int kRecipeMaterial7 = 707;
constexpr int kRecipe = 851;

// Events and prizes
constexpr int kEventToken1 = 901;
constexpr int kEventToken2 = 902;
constexpr int kEventToken3 = 903;
constexpr int kBossSummon = 906;
constexpr int kTreasureMap = 907;
constexpr int kAllySummon = 908;
constexpr int kInstanceTicket = 925;
constexpr int kChestKey = 927;
constexpr int kPropertyStone = 928;
constexpr int kWheelCurio = 929;
constexpr int kQuestItemBase = 930;  ///< A quest item's id is this plus its quest.
constexpr int kSetStone = 931;
constexpr int kSkillVolume = 959;
constexpr int kRebirthMaterial1 = 961;
constexpr int kRebirthMaterial2 = 962;
constexpr int kRebirthMaterial3 = 963;  ///< Also the fee for leaving a faction.
constexpr int kRebirthMaterial4 = 964;

constexpr bool isStaff(int id) {
    return id >= kStarterStaff && id <= kLastStaff;
}

constexpr bool isThirdGradeWings(int id) {
    return id == kWings3A || id == kWings3B;
}

}  // namespace item

/// The sets of golden items (`setId`), by the class that wears them.
namespace item_set {
constexpr int kTorvin = 3;  // any class
constexpr int kSethra = 6;  // mage
constexpr int kOndel = 7;
constexpr int kKorrWyrm = 9;  // knight
constexpr int kSavageWyrm = 10;
constexpr int kBrand = 11;
constexpr int kLirenWarden = 13;  // archer
constexpr int kFaelinWarden = 14;
constexpr int kDravosTempest = 15;  // spellblade
constexpr int kHalricTempest = 16;
constexpr int kPyrrenIronclad = 18;  // lord
constexpr int kBastorIronclad = 19;
constexpr int kVeyraEmberveil = 20;  // summoner
constexpr int kNyssaEmberveil = 21;
constexpr int kTarn = 23;  // brawler
constexpr int kGrell = 24;
}  // namespace item_set

}  // namespace velor
