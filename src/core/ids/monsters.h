#pragma once

/// The monster kinds that rules name (content/tables/monsters.tsv has them all).
namespace velor::monsterid {

/// Kinds 1 to 7 are the figures of the hero classes with the same ids.
constexpr int kFirstHeroFigure = 1;
constexpr int kLastHeroFigure = 7;
constexpr int kMiniBoss = 10;
constexpr int kWolf = 11;  ///< stands in wherever an ordinary monster is wanted
constexpr int kFirstBountyTarget = 11;
constexpr int kLastBountyTarget = 16;
constexpr int kLowPlated = 14;  ///< its name plate sits lower
constexpr int kSkeleton = 16;
constexpr int kRabbit = 18;
constexpr int kHexer = 19;     ///< casts the cursed ring
constexpr int kUncapped = 20;  ///< spawns however full the map is
constexpr int kTower = 21;
constexpr int kBandit = 22;
constexpr int kStatue = 23;
constexpr int kSorcerer = 24;
constexpr int kAssassin = 25;
constexpr int kChief = 26;
constexpr int kCaptain = 27;
constexpr int kWorldDragon = 28;
constexpr int kWarlord = 29;
constexpr int kDemon = 30;  ///< casts the cursed ring
constexpr int kTurret = 31;
constexpr int kPassingAlly = 32;  ///< never stored with a map
constexpr int kTraveller = 33;    ///< the one who is escorted
constexpr int kFactionDragon = 34;

/// A companion's kind is its item's id minus 100.
constexpr int kBlueCompanion = 71;
constexpr int kBlackCompanion = 72;
constexpr int kMountCompanion = 73;
constexpr int kSummonedGhoul = 81;
constexpr int kSummonedGolem = 82;
constexpr int kSummonedDrake = 84;
constexpr int kSummonedHound = 87;
constexpr int kSummonedSoldier = 88;
constexpr int kSummonedFiend = 89;
constexpr int kFirstSummon = 71;
constexpr int kLastSummon = 100;

constexpr bool isHeroFigure(int kind) {
    return kind >= kFirstHeroFigure && kind <= kLastHeroFigure;
}
constexpr bool isSummon(int kind) {
    return kind >= kFirstSummon && kind <= kLastSummon;
}
/// Structures have a static body.
constexpr bool isStructure(int kind) {
    return kind == kTower || kind == kStatue || kind == kTurret;
}

}  // namespace velor::monsterid
