#pragma once

#include <array>

namespace velor {

/// The classes, also called sects. The number is also the monster kind of the class's figure.
enum class HeroClass : int {
    None = 0,  ///< An empty character slot.
    Mage = 1,
    Knight = 2,
    Archer = 3,
    Spellblade = 4,
    Lord = 5,
    Summoner = 6,
    Brawler = 7,
};

inline constexpr std::array kHeroClasses{HeroClass::Mage, HeroClass::Knight,   HeroClass::Archer, HeroClass::Spellblade,
                                         HeroClass::Lord, HeroClass::Summoner, HeroClass::Brawler};

constexpr int kMaxHeroLevel = 300;

/// Whether the class may hold a second weapon in the off hand.
constexpr bool dualWields(HeroClass heroClass) {
    return heroClass == HeroClass::Knight || heroClass == HeroClass::Spellblade;
}

/// The potential points that each level gives.
constexpr int pointsPerLevel(HeroClass heroClass) {
    const bool gifted =
        heroClass == HeroClass::Spellblade || heroClass == HeroClass::Lord || heroClass == HeroClass::Brawler;
    return gifted ? 7 : 5;
}

/// Indices into a hero's `spentPoints` and `bonusPoints`.
namespace attribute {
constexpr int kStrength = 0;
constexpr int kAgility = 1;
constexpr int kVitality = 2;
constexpr int kEnergy = 3;
constexpr int kCount = 4;
}  // namespace attribute

}  // namespace velor
