/*
 * Turns a property code and its value into the text of a card line. A checkUpcType overload first
 * picks the format, one for item lines and one for skill effects, and lineText then fills it with
 * the label, the figure and any names. The predicates at the top hold the groups of codes that
 * both overloads share; codes that read differently on items and skills are listed in the
 * overloads themselves. Their tests run from top to bottom and the first match wins, so the order
 * matters.
 */
#include "views/inventory/cards/line_text.h"

#include "core/ids/properties.h"
#include "core/ids/skills.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "engine/numbers.h"
#include "engine/strings.h"

namespace velor {
namespace {

using namespace prop;
using enum LineFormat;

/// A property whose id in the text table belongs to a message.
struct OwnLabel {
    int code;
    const char* vietnamese;
    const char* english;
};

constexpr OwnLabel kOwnLabels[]{
    {kInflictedStatusTime, "Thời gian gây trạng thái", "Inflicted status time"},
    {kSealElementDamage, "Sát thương phép của đệ tử", "Pet's magic damage"},
    {kSealPowerStrike, "Trọng kích của đệ tử", "Pet's power hits"},
    {kSealPlainDamage, "Sát thương vật lý của đệ tử", "Pet's physical damage"},
    {kSealResists, "Kháng tính của đệ tử", "Pet's resistances"},
    {kSealHp, "Sinh lực của đệ tử", "Pet's HP"},
};

std::string_view labelOf(const PlayerClass& player, int code) {
    for (const OwnLabel& label : kOwnLabels) {
        if (label.code == code) return player.inLanguage(label.vietnamese, label.english);
    }
    // A percent variant has the code of its flat property plus kPercentBase and shares its label,
    // so kPercentBase + kDamage is looked up as kDamage.
    return textOrUnknown(player, code > kPercentBase ? code - kPercentBase : code);
}

bool changesSufferedStatus(int code) {
    return isBetween(code, kStunChance, kBurnTime);
}

// Here the property codes are text ids themselves, so the five messages must keep adjacent ids.
bool inflictsStatus(int code) {
    return isBetween(code, raw(Text::InflictStatus1), raw(Text::InflictStatus5));
}

bool isAttribute(int code) {
    return isBetween(code, kStrength, kEnergy);
}

bool isFlatDamage(int code) {
    return isOneOf(code, kPhysicalDamage, kDamage, kSkillDamage) || isBetween(code, kPoisonDamage, kFireDamage);
}

/// The properties that both items and skills give in percent.
bool isAlwaysPercent(int code) {
    return isBetween(code, kForceResist, kOtherResist) ||
           isOneOf(code, kLuck, kAllResists, kMoveSpeed, kArmourPierce, kReflect, kPrecision, kCritChance, kExpBonus,
                   kReflectGuard, kInflictedStatusTime, kDamageReduction, kMaxHpPct) ||
           (code > kPercentBase && isFlatDamage(code - kPercentBase));
}

/// The properties that both items and skills give in points.
bool isAlwaysPoints(int code) {
    return isAttribute(code) ||
           isOneOf(code, kMaxHp, kMaxMp, kAllSkills, kToughness, kMaxStamina, kSummonHp, kSummonAttack);
}

}  // namespace

std::string_view textOrUnknown(const PlayerClass& player, int id) {
    return player.hasText(id) ? std::string_view(player.getText(id)) : kUnknownName;
}

LineFormat checkUpcType(int code) {
    if (isSkillLine(code)) return SkillLevels;
    if (isAlwaysPercent(code) || isOneOf(code, kGoldBonus, kExcellentChance, kEvasionRate, kFullHealOnKill, kHpRegen,
                                         kMpRegen, kMaxMpPct, kMaxStaminaPct)) {
        return PlusPercent;
    }
    if (isAlwaysPoints(code) || isFlatDamage(code) ||
        isOneOf(code, kMaxDamage, kMinDamage, kExcellentDamage, kAttackSpeed, kPower, kEvasion, kHitRating,
                kPowerStrikeChance, kPowerStrikeDamage)) {
        return Plus;
    }
    // The value is stored as a positive number and the sign comes from the format: 5 reads "-5%".
    if (changesSufferedStatus(code)) return MinusPercent;
    if (isOneOf(code, kDamagePerLevel, kHpOnKill, kMpOnKill)) return Divisor;
    if (isOneOf(code, kOpenLine, kOpenSocket)) return LabelOnly;
    if (isOneOf(code, kUpgradeLuck, kMaxRollChance)) return Bracketed;
    if (isOneOf(code, kIncreasedDamage, kAbsorbedDamage)) return OfDamage;
    // A code that no test knows still gets a line, as label and bare number.
    return code == kSkill ? AnySkill : Plain;
}

LineFormat checkUpcType(int code, SkillType type) {
    const bool curse = type == SkillType::Curse;
    // Such a code is the base plus a skill id, which lineText subtracts again. The test comes
    // first so that no later group can claim the code.
    if (code > kSkillSynergyBase) return SkillPercent;
    // Regeneration counts in points on a skill, while the item overload gives it in percent.
    if (isAlwaysPoints(code) || isOneOf(code, kHpRegen, kMpRegen, kMaxResist)) return curse ? MinusPoints : PlusPoints;
    if (isAlwaysPercent(code) ||
        isOneOf(code, kEvasion, kHitRating, kHpOnKill, kMpOnKill, raw(Text::AreaOfEffect), raw(Text::Range))) {
        return curse ? MinusPercent : PlusPercent;
    }
    if (inflictsStatus(code)) return curse ? Percent : PlusPercent;
    // The signs are the reverse of the other groups: a helpful skill shortens what its target
    // suffers, and a curse lengthens it.
    if (changesSufferedStatus(code)) return curse ? PlusPercent : MinusPercent;
    if (isFlatDamage(code)) return curse ? Minus : Plain;
    if (isOneOf(code, kPowerStrikeChance, kPowerStrikeDamage)) return curse ? Minus : Plus;
    if (isOneOf(code, kIncreasedDamage, kAbsorbedDamage)) return OfDamage;
    if (code == kUsesSkill) return NamesSkill;
    return code == kSummonsMonster ? NamesMonster : Plain;
}

std::string lineText(const PlayerClass& player, OptionLine line, LineFormat format, int maximum) {
    const std::string_view label = labelOf(player, line.code);
    // A range appears only if the maximum is greater: 3 with 7 gives "3-7", 7 with 7 gives "7". A
    // maximum below the value is ignored. The shorter overload passes the value as its own maximum
    // and so gets a single figure.
    const std::string figure = line.value < maximum ? formatText("%d-%d", line.value, maximum)  //
                                                    : std::to_string(line.value);
    const auto text = [&](Text id) -> std::string_view { return player.getText(id); };
    const auto skillName = [&](int id) { return orUnknown(foreignNameIn(player.skillOpens, id)); };
    const auto skillLevels = [&](std::string_view name) {
        return formatText("%s [%s] +%s %s", text(Text::Skill), name, figure, text(Text::Level));
    };

    switch (format) {
        // Plain leaves the switch for the return at the end, which also catches a value outside
        // the enumeration.
        case Plain: break;
        case Percent: return formatText("%s: %s%%", label, figure);
        case Plus: return formatText("%s: +%s", label, figure);
        case Minus: return formatText("%s: -%s", label, figure);
        case PlusPercent: return formatText("%s: +%s%%", label, figure);
        case MinusPercent: return formatText("%s: -%s%%", label, figure);
        case PlusPoints: return formatText("%s: +%s %s", label, figure, text(Text::PointsUnit));
        case MinusPoints: return formatText("%s: -%s %s", label, figure, text(Text::PointsUnit));
        // Neither checkUpcType returns Seconds, so a caller has to ask for it.
        case Seconds: return formatText("%s: %s giây", label, figure);  // "seconds", in every language
        // The label brings the opening bracket, so the format adds only the closing one.
        case Bracketed: return formatText("%s +%s%%)", label, figure);
        case Divisor: return formatText("%s/%s", label, figure);
        case OfDamage: return formatText("%s %s%% %s", label, figure, text(Text::Damage));
        case LabelOnly: return std::string(label);
        case AnySkill: return skillLevels("?");
        // The code names the skill and the value gives the levels.
        case SkillLevels: return skillLevels(skillName(skillOfLine(line.code)));
        case SkillPercent:
            return formatText("%s [%s] +%s%%", text(Text::Skill), skillName(line.code - kSkillSynergyBase), figure);
        // Here the value is the id of the skill, not an amount, so `figure` is not printed.
        // NamesMonster does the same with a monster's id.
        case NamesSkill: return formatText("%s [%s]", label, skillName(line.value));
        case NamesMonster:
            return formatText("%s [%s]", label, orUnknown(foreignNameIn(player.monterOpens, line.value)));
    }
    return formatText("%s: %s", label, figure);
}

}  // namespace velor
