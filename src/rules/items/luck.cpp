// How the hero's luck raises the option lines of new gear.
#include <algorithm>
#include <limits>

#include "core/ids/properties.h"
#include "rules/items/item_roll.h"

namespace velor {
namespace {

constexpr float kUnluckyShare = 0.6f;

/// A run of property codes, and the value beyond which luck raises none of them.
struct LuckCap {
    int firstCode;
    int lastCode;
    int cap;
};

// Each cap lies above the highest value that its codes are rolled with, so that luck never lowers a line.
constexpr LuckCap kLuckCaps[]{
    {prop::kStrength, prop::kEnergy, 10},
    {prop::kForceResist, prop::kFireResist, 30},
    {prop::kLuck, prop::kLuck, 20},
    {prop::kPhysicalDamage, prop::kFullHealOnKill, 40},
    {prop::kEvasion, prop::kEvasion, 200},
    {prop::kHitRating, prop::kHitRating, 100},
    {prop::kHpRegen, prop::kMpOnKill, 16},
    {prop::kMaxHp, prop::kMaxMp, 200},
    {prop::kAllResists, prop::kAllResists, 10},
    {prop::kMoveSpeed, prop::kMoveSpeed, 20},
    {prop::kArmourPierce, prop::kArmourPierce, 10},
    {prop::kToughness, prop::kToughness, 40},
    {prop::kStunChance, prop::kBurnTime, 30},
    {prop::kPowerStrikeChance, prop::kReflect, 10},
    {prop::kPrecision, prop::kPrecision, 20},
    {prop::kMaxStamina, prop::kMaxStamina, 200},
    {prop::kCritChance, prop::kCritChance, 10},
    {prop::kDamage, prop::kEarthDamage, 40},
    {prop::kExpBonus, prop::kExpBonus, 20},
};

int luckCapOf(int code) {
    for (const LuckCap& run : kLuckCaps) {
        if (isBetween(code, run.firstCode, run.lastCode)) return run.cap;
    }
    return std::numeric_limits<int>::max();
}

}  // namespace

int checkMayman(const Dice& dice, int luck, OptionLine line) {
    if (dice.happens(kUnluckyShare) || isOneOf(line.code, prop::kNone, prop::kAllSkills)) return line.value;
    const auto value = static_cast<float>(line.value);
    const int raised = toInt(value + dice.random().unit() * value * static_cast<float>(luck) / 100);
    return std::min(raised, luckCapOf(line.code));
}

}  // namespace velor
