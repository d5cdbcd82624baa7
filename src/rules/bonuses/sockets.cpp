/*
 * Sorts socket properties into six families and finds which bonuses an item earns from the
 * families in its sockets. The family lists are turned into a lookup table at compile time, which
 * checkSocket() reads through getNgocsocket() for each socket line.
 */
#include "rules/bonuses/sockets.h"

#include <algorithm>

#include "core/ids/properties.h"
#include "engine/numbers.h"

namespace velor {
namespace {

using namespace prop;

constexpr int kAttackFamily[]{kDamagePerLevel, kMaxDamage, kMinDamage, kAttackSpeed, kDamage};
constexpr int kDefenceFamily[]{kEvasion, kToughness, kReflect, kDamageReduction, kDefence};
constexpr int kHuntFamily[]{kHitRating, kHpOnKill, kMpOnKill, kSkillDamage};
constexpr int kLifeFamily[]{kHpRegen, kMpRegen, kMaxHp, kMaxMp};
constexpr int kPowerFamily[]{kPowerStrikeChance, kPowerStrikeDamage, kMaxRollChance};
constexpr int kStaminaFamily[]{kMaxStamina};

// Family numbers start at 1 and this array at 0, hence the `family - 1` wherever it is read.
constexpr std::array<std::span<const int>, kSocketFamilies> kFamilies{kAttackFamily, kDefenceFamily, kHuntFamily,
                                                                      kLifeFamily,   kPowerFamily,   kStaminaFamily};

// Sizes the lookup table, so a property added to a list above widens it without further edits.
constexpr int kHighestCode = [] {
    int highest = 0;
    for (const std::span<const int> family : kFamilies) highest = std::max(highest, std::ranges::max(family));
    return highest;
}();

/// Every stat recomputation asks for the family of each socket line of each item worn.
constexpr auto kFamilyOfCode = [] {
    std::array<int, kHighestCode + 1> familyOf{};
    for (int family = kSocketFamilies; family >= 1; --family) {  // Where two families share a code, the first has it.
        for (const int code : kFamilies[static_cast<std::size_t>(family - 1)]) {
            familyOf[static_cast<std::size_t>(code)] = family;
        }
    }
    return familyOf;
}();

}  // namespace

std::span<const int> socketFamilyCodes(int family) {
    if (!isBetween(family, 1, kSocketFamilies)) return {};
    return kFamilies[static_cast<std::size_t>(family - 1)];
}

int getNgocsocket(int code) {
    // The range test comes first because item lines can carry codes beyond the end of the table.
    return isBetween(code, 0, kHighestCode) ? kFamilyOfCode[static_cast<std::size_t>(code)] : 0;
}

std::array<SocketBonus, 2> checkSocket(ItemKind kind, const ItemObject& item) {
    bool present[kSocketFamilies + 1]{};
    // Lines without a family mark entry 0, which no bonus asks for. Repeats of a family count
    // once.
    for (int line = kFirstSocketLine; line <= kLastSocketLine; ++line)
        present[getNgocsocket(item.lineCode(line))] = true;
    const auto has = [&](int a, int b, int c) { return present[a] && present[b] && present[c]; };

    // On a weapon, kDamage, kSkillDamage and kMaxRollChance are families 1, 3 and 5, which earns
    // the first bonus. The two bonuses of a kind share one family, so five sockets can hold both.
    if (kind == ItemKind::Weapon) return {{{{kDamage, 200}, has(1, 3, 5)}, {{kExcellentChance, 3}, has(4, 5, 6)}}};
    return {{{{kDefence, 200}, has(2, 4, 6)}, {{kMaxHp, 200}, has(1, 3, 4)}}};
}

}  // namespace velor
