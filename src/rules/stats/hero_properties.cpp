// What each property code does for the hero.
#include "core/ids/properties.h"
#include "rules/stats/game_class.h"
#include "rules/stats/stat_math.h"

namespace velor {
namespace {

/// The one stat that the code raises by its value; null for a code that does more, or less, than that.
int* soleStatOf(HeroObject& hero, int code) {
    using namespace prop;
    // The index is the distance from the first code, so kStrength reaches element 0; the codes of
    // each range must keep the order of the array's elements.
    if (isBetween(code, kStrength, kEnergy)) return &hero.bonusPoints[static_cast<std::size_t>(code - kStrength)];
    if (isBetween(code, kForceResist, kFireResist)) return &hero.resist[static_cast<std::size_t>(code - kForceResist)];
    switch (code) {
        case kGoldBonus: return &hero.stat14;
        case kExcellentDamage: return &hero.stat37;
        case kOtherResist: return &hero.resistOther;
        case kAttackSpeed: return &hero.stat49;
        case kLuck: return &hero.stat52;
        case kExcellentChance: return &hero.procChanceA;
        case kEvasionRate:
        case kEvasion: return &hero.evasionRating;
        case kFullHealOnKill: return &hero.stat150;
        case kHitRating: return &hero.hitRating;
        case kHpRegen: return &hero.hpRegenPct;
        case kMpRegen: return &hero.mpRegenPct;
        case kHpOnKill: return &hero.stat156;
        case kMpOnKill: return &hero.stat157;
        case kMaxHp: return &hero.hpMax;
        case kMaxMp: return &hero.mpMax;
        case kMoveSpeed: return &hero.stat162;
        case kArmourPierce: return &hero.armourPierce;
        case kStunChance: return &hero.stat166;
        case kPoisonChance: return &hero.stat167;
        case kPetrifyChance: return &hero.stat168;
        case kChillChance: return &hero.stat169;
        case kBurnChance: return &hero.stat170;
        case kStunTime: return &hero.stat171;
        case kPoisonTime: return &hero.stat172;
        case kPetrifyTime: return &hero.stat173;
        case kChillTime: return &hero.stat174;
        case kBurnTime: return &hero.stat175;
        case kPowerStrikeChance: return &hero.stat176;
        case kPowerStrikeDamage: return &hero.stat177;
        case kReflect: return &hero.stat178;
        case kPrecision: return &hero.stat181;
        case kMaxStamina: return &hero.tpMax;
        case kCritChance: return &hero.critChance;
        case kPoisonDamage: return &hero.stat189;
        case kEarthDamage: return &hero.stat190;
        case kIceDamage: return &hero.stat191;
        case kFireDamage: return &hero.stat192;
        case kSummonHp: return &hero.stat241;
        case kMaxResist: return &hero.stat244;
        case kExpBonus: return &hero.stat248;
        case kReflectGuard: return &hero.stat328;
        case kInflictedStatusTime: return &hero.stat331;
        case kDamageReduction:
        case kAbsorbedDamage: return &hero.damageReductionPct;
        case kMaxRollChance: return &hero.stat362;
        case kDefence: return &hero.defence;
        case kSummonAttack: return &hero.stat375;
        // Null is no error: checkUpcItemType goes on to skill lines, and then to the codes that
        // touch several stats or the percentages.
        default: return nullptr;
    }
}

}  // namespace

// Tries the line as a single stat, then as a skill line, then as one of the wider codes, and stops
// at the first match. A code that none of them knows changes nothing.
void GameClass::checkUpcItemType(OptionLine line) {
    using namespace prop;
    const auto [code, value] = line;
    if (code == kNone) return;
    if (int* stat = soleStatOf(hero_, code)) return raiseBy(value, *stat);
    if (isSkillLine(code)) return raiseSkill(skillOfLine(code), value);

    switch (code) {
        // Re-enters as a plain kDamage line, so all four damage bounds rise. The value is a
        // divisor: at level 200 a value of 20 adds 200 / 20 = 10, and a value of 0 adds nothing
        // instead of dividing by zero.
        case kDamagePerLevel: return checkUpcItemType({kDamage, value == 0 ? 0 : hero_.level / value});
        case kDamage: return raiseBy(value, hero_.damageMinA, hero_.damageMaxA, hero_.damageMinB, hero_.damageMaxB);
        case kMaxDamage: return raiseBy(value, hero_.damageMaxA, hero_.damageMaxB);
        case kMinDamage: return raiseBy(value, hero_.damageMinA, hero_.damageMinB);
        // Raises the A pair alone, while kPhysicalDamage raises the B pair alone and kDamage both.
        case kSkillDamage: return raiseBy(value, hero_.damageMinA, hero_.damageMaxA);
        case kPhysicalDamage: return raiseBy(value, hero_.damageMinB, hero_.damageMaxB);
        // settleStatuses takes stat165 off the duration of each status, so one line both shortens
        // them and adds defence.
        case kToughness: return raiseBy(value, hero_.stat165, hero_.defence);
        case kAllResists:
            // The resist in resistOther lives outside the array, so it needs a raise of its own.
            for (int& resist : hero_.resist) raiseBy(value, resist);
            return raiseBy(value, hero_.resistOther);
        // Kept apart from the levels of single skills; enrolSkill adds it to class skills later,
        // so items have to be applied before skills.
        case kAllSkills: return raiseBy(value, allSkillBonus_);

        case kIncreasedDamage:
        // Percentages are only summed here, in members of the rules object, so lines of 10 and 15
        // make 25 and no stat changes yet.
        case kDamagePct: return raiseBy(value, skillDamagePct_, damageBPct_);
        case kPhysicalDamagePct: return raiseBy(value, damageBPct_);
        case kSkillDamagePct:
        case kPoisonDamagePct:
        case kEarthDamagePct:
        case kIceDamagePct:
        case kFireDamagePct: return raiseBy(value, skillDamagePct_);
        case kMaxHpPct: return raiseBy(value, hpPct_);
        case kMaxMpPct: return raiseBy(value, mpPct_);
        case kMaxStaminaPct: return raiseBy(value, tpPct_);
        default: return;
    }
}

/// The stamp lets each update start the bonuses from 0 without visiting every definition.
void GameClass::raiseSkill(int skillId, int levels) {
    SkillObjectOpen* definition = player_.skillOpens.find(skillId);
    if (!definition) return;
    // A differing stamp means that the levels date from an earlier update. With +2 and +1 from two
    // items, the first call clears the old levels and stores 2, and the second finds the current
    // stamp and makes it 3.
    if (definition->bonusStamp != player_.setStamp) {
        definition->bonusStamp = player_.setStamp;
        definition->bonusLevels = 0;
    }
    raiseBy(levels, definition->bonusLevels);
}

}  // namespace velor
