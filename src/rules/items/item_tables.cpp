/*
 * Answers what an item can roll, from its kind, level or id. rollLimits() joins the plain limits
 * and the bonus, and both the generator and isExcellent() measure against it, so a change there
 * also moves what counts as excellent. For limits, options, charms and rings, an unlisted kind or
 * id gives zeros, an empty list or prop::kNone. The copy functions at the end move rolls and lines
 * between a box and its contents.
 */
#include "rules/items/item_tables.h"

#include <algorithm>
#include <array>

#include "core/definitions/item_object_open.h"
#include "core/ids/properties.h"
#include "engine/numbers.h"
#include "engine/random.h"

namespace velor {
namespace {

// A multiple of 4, as the top of a stepped value must be: 4, 8 and so on up to 28, seven values in
// all.
constexpr int kTopStep = 28;

/// The first line of a piece of armour is its own.
OptionOdds armourSignature(ItemKind kind) {
    switch (kind) {
        case ItemKind::Helmet: return {prop::kMaxStamina, 100, 0.1f};
        case ItemKind::Armour: return {prop::kEnergy, 5, 0.1f};
        case ItemKind::Gloves: return {prop::kStrength, 5, 0.1f};
        case ItemKind::Boots: return {prop::kAgility, 5, 0.1f};
        default: return {prop::kVitality, 5, 0.1f};
    }
}

}  // namespace

// Divisions drop the remainder: armour of level 45 gets 45 / 2 + 5 = 27. From item_level::kFine
// on, the limits no longer grow.
RollLimits plainRollLimits(ItemKind kind, int level) {
    const auto byLevel = [level](int belowHundred, int fromHundred) {
        return level < item_level::kFine ? belowHundred : fromHundred;
    };
    if (isArmour(kind)) return {byLevel(level / 2 + 5, 55)};
    switch (kind) {
        case ItemKind::Weapon: return {byLevel(level + 5, 105), byLevel(level / 5 + 2, 25)};
        case ItemKind::Amulet: return {3};
        case ItemKind::Ring: return {10};
        case ItemKind::Shield: return {byLevel(level + 5, 105), byLevel(level / 3 + 5, 45)};
        case ItemKind::Wings: return {byLevel(level / 2 + 5, 55), byLevel(level / 4 + 5, 35)};
        default: return {};
    }
}

RollLimits topGradeBonus(ItemKind kind) {
    if (isArmour(kind)) return {50};
    if (isOneOf(kind, ItemKind::Weapon, ItemKind::Shield)) return {100, 10};
    if (isOneOf(kind, ItemKind::Amulet, ItemKind::Ring)) return {3};
    return kind == ItemKind::Wings ? RollLimits{25, 5} : RollLimits{};
}

RollLimits rollLimits(const ItemObjectOpen& definition) {
    const bool isTopGrade = isOneOf(definition.requiredLevel, item_level::kMaster, item_level::kSocketed);
    // A set piece gets two steps whatever its level, never three. A set weapon of level 80 has 85
    // + 2 * 100 = 285 and 18 + 2 * 10 = 38.
    const int steps = definition.setId > 0 ? 2 : isTopGrade ? 1 : 0;
    const RollLimits plain = plainRollLimits(definition.kind, definition.requiredLevel);
    const RollLimits bonus = topGradeBonus(definition.kind);
    return {plain.first + steps * bonus.first, plain.second + steps * bonus.second};
}

std::vector<OptionOdds> possibleOptions(ItemKind kind) {
    using namespace prop;
    if (isArmour(kind)) {
        return {armourSignature(kind),       {kUpgradeLuck, 25, 0.1f},
                {kMaxRollChance, 5, 0.1f},   {kToughness, kTopStep, 0.6f, true},
                {kMaxHpPct, 4, 0.3f},        {kMaxMpPct, 4, 0.3f},
                {kDamageReduction, 4, 0.1f}, {kReflect, 5, 0.1f},
                {kEvasionRate, 10, 0.1f},    {kGoldBonus, 20, 0.1f}};
    }
    switch (kind) {
        case ItemKind::Weapon:
            return {{kSkill, 5, 0.1f},
                    {kUpgradeLuck, 25, 0.2f},
                    {kMaxRollChance, 5, 0.2f},
                    {kSkillDamage, kTopStep, 0.7f, true},
                    {kExcellentChance, 10, 0.2f},
                    {kDamagePerLevel, 20, 0.1f},
                    {kSkillDamagePct, 2, 0.1f},
                    {kAttackSpeed, 7, 0.1f},
                    {kHpOnKill, 8, 0.1f},
                    {kMpOnKill, 8, 0.1f}};
        case ItemKind::Amulet:
            return {{kHpRegen, 2, 0.2f},   {kExcellentChance, 10, 0.2f}, {kDamagePerLevel, 20, 0.3f},
                    {kDamagePct, 2, 0.4f}, {kAttackSpeed, 7, 0.1f},      {kHpOnKill, 8, 0.1f},
                    {kMpOnKill, 8, 0.1f}};
        case ItemKind::Ring:
            return {{kHpRegen, 2, 0.2f}, {kMaxHpPct, 4, 0.2f},     {kMaxMpPct, 4, 0.3f},  {kDamageReduction, 4, 0.4f},
                    {kReflect, 5, 0.1f}, {kEvasionRate, 10, 0.1f}, {kGoldBonus, 20, 0.1f}};
        case ItemKind::Shield:
            return {{kSkill, 5, 0.1f},           {kUpgradeLuck, 25, 0.2f}, {kMaxRollChance, 5, 0.2f},
                    {kEvasion, 35, 0.1f},        {kMaxHpPct, 4, 0.1f},     {kMaxMpPct, 4, 0.1f},
                    {kDamageReduction, 4, 0.1f}, {kReflect, 5, 0.1f},      {kEvasionRate, 10, 0.1f},
                    {kGoldBonus, 20, 0.1f}};
        case ItemKind::Wings:
            return {{kFullHealOnKill, 5, 0.1f}, {kUpgradeLuck, 25, 0.1f},
                    {kMaxRollChance, 25, 0.1f}, {kDamage, kTopStep, 0.1f, true},
                    {kMaxHp, 125, 0.1f},        {kMaxMp, 125, 0.1f},
                    {kArmourPierce, 3, 0.1f},   {kReflect, 5, 0.1f},
                    {kAttackSpeed, 5, 0.1f},    {kHpRegen, 2, 0.1f}};
        default: return {};
    }
}

bool isPhysicalWeapon(int classDigits, Random& random) {
    // Only class digits of 0 use up a draw; for others the answer is fixed and `random` is left
    // untouched.
    return classDigits == 0 ? random.unit() < 0.5f : isOneOf(classDigits, 2, 3, 4, 5, 7, 245);
}

// rollOptionShard() has the same top values in a table of its own, so a change here does not reach
// the option shard.
std::vector<OptionLine> charmLines(int itemId) {
    switch (itemId) {
        case item::kPhysicalCharm: return {{prop::kPhysicalDamage, 25}};
        case item::kSkillDamageCharm: return {{prop::kSkillDamagePct, 9}};
        case item::kHitCharm: return {{prop::kHitRating, 30}};
        case item::kPowerStrikeCharm: return {{prop::kPowerStrikeChance, 3}};
        case item::kAttackSpeedCharm: return {{prop::kAttackSpeed, 5}};
        case item::kLifeCharm: return {{prop::kMaxHp, 150}, {prop::kMaxMp, 150}};
        case item::kResistCharm: return {{prop::kAllResists, 3}};
        case item::kDefenceCharm: return {{prop::kToughness, 10}};
        case item::kPierceCharm: return {{prop::kArmourPierce, 3}};
        case item::kSwiftCharm: return {{prop::kMoveSpeed, 10}, {prop::kEvasion, 10}};
        default: return {};
    }
}

int ringResistCode(int itemId) {
    constexpr std::array kResists{prop::kIceResist,  prop::kPoisonResist, prop::kEarthResist,
                                  prop::kFireResist, prop::kForceResist,  prop::kOtherResist};
    if (!isBetween(itemId, item::kFirstResistRing, item::kLastResistRing)) return prop::kNone;
    // Ring ids follow the order of the array: the third, two past kFirstResistRing, gives
    // kEarthResist. Each id up to kLastResistRing needs an entry, or the index would run past the
    // end.
    return kResists[static_cast<std::size_t>(itemId - item::kFirstResistRing)];
}

void copyRollsAndOptions(const ItemObject& from, ItemObject& to) {
    to.roll1 = from.roll1;
    to.roll2 = from.roll2;
    std::copy_n(from.lines.begin(), kContentIdLine - 1, to.lines.begin());
}

void copyBoxContent(const ItemObject& from, ItemObject& to) {
    copyRollsAndOptions(from, to);
    to.soulCode = from.soulCode;
}

}  // namespace velor
