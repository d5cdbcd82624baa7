#pragma once

#include <array>

#include "core/ids/heroes.h"

namespace velor {

/// What the stat engine derives for a hero; never saved. A field `statN` is the total of property code N.
struct HeroTotals {
    int damageMinA = 0;  ///< Range A: the damage of ordinary skills.
    int damageMaxA = 0;
    int damageMinB = 0;  ///< Range B: the damage of the plain attack and of weapon skills.
    int damageMaxB = 0;
    int attr4DamageMin = 0;  ///< The percentage range applied to skill damage; starts at 100.
    int attr4DamageMax = 0;
    int stat189 = 0;  ///< 189 to 192: added damage of the four elements.
    int stat190 = 0;
    int stat191 = 0;
    int stat192 = 0;
    int hpMax = 0;
    int levelStat = 0;  ///< The class's base value, plus the level for some classes.
    int mpMax = 0;
    int tpMax = 0;    ///< Stamina.
    int stat176 = 0;  ///< Power strike chance.
    int hitRating = 0;
    int evasionRating = 0;
    int stat162 = 0;
    std::array<int, 5> resist{};  ///< Against element codes 1 to 5.
    int resistOther = 0;          ///< Against all other damage.
    int stat177 = 0;              ///< Power strike damage.
    int stat49 = 0;               ///< Attack speed.
    int stat156 = 0;
    int stat157 = 0;
    int stat52 = 0;
    int stat166 = 0;  ///< 166 to 170: the chance in percent of suffering status 1 to 5.
    int stat167 = 0;
    int stat168 = 0;
    int stat169 = 0;
    int stat170 = 0;
    int stat171 = 0;  ///< 171 to 175: how long status 1 to 5 lasts.
    int stat172 = 0;
    int stat173 = 0;
    int stat174 = 0;
    int stat175 = 0;
    int stat178 = 0;  ///< Damage reflected.
    int stat181 = 0;  ///< Precision.
    int armourPierce = 0;
    int stat165 = 0;  ///< Shortens every status.
    int hpRegenPct = 0;
    int mpRegenPct = 0;
    int critChance = 0;
    int stat244 = 0;  ///< Raises the point above which resists diminish.
    int stat248 = 0;
    int stat328 = 0;
    int stat331 = 0;
    int damageReductionPct = 0;
    int procChanceA = 0;  ///< Excellent hit chance.
    int stat37 = 0;       ///< Excellent hit damage.
    int defence = 0;
    int stat362 = 0;
    int stat14 = 0;
    int stat150 = 0;
    int hotroStat = 0;  ///< Set by one consumable's support effect.
    int stat241 = 0;
    int stat375 = 0;
    std::array<int, 4> bonusPoints{};  ///< The four attributes' points from class, items and meridians.

    bool operator==(const HeroTotals&) const = default;
};

/// A character's hero: what is saved, on top of the totals derived from it.
struct HeroObject : HeroTotals {
    HeroClass heroClass = HeroClass::None;
    int level = 0;
    int exp = 0;
    int resets = 0;      ///< Rebirths.
    int masterTier = 0;  ///< 0 to 3.
    int bc = 0;          ///< Times sent to prison for turning the clock back.
    int tp = 0;          ///< Wealth score of the worn equipment, as the rankings show it.
    int rsm = 0;
    std::array<int, 4> spentPoints{};  ///< Potential points spent on each attribute.
    int innerEnergy = 0;               ///< The currency that raises meridians.
    std::array<int, 12> meridians{};

    bool operator==(const HeroObject&) const = default;
};

}  // namespace velor
