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

constexpr std::array<std::span<const int>, kSocketFamilies> kFamilies{kAttackFamily, kDefenceFamily, kHuntFamily,
                                                                      kLifeFamily,   kPowerFamily,   kStaminaFamily};

}  // namespace

std::span<const int> socketFamilyCodes(int family) {
    if (!isBetween(family, 1, kSocketFamilies)) return {};
    return kFamilies[static_cast<std::size_t>(family - 1)];
}

int getNgocsocket(int code) {
    for (int family = 1; family <= kSocketFamilies; ++family) {
        if (std::ranges::count(socketFamilyCodes(family), code) > 0) return family;
    }
    return 0;
}

std::array<SocketBonus, 2> checkSocket(ItemKind kind, const ItemObject& item) {
    bool present[kSocketFamilies + 1]{};
    for (int line = kFirstSocketLine; line <= kLastSocketLine; ++line)
        present[getNgocsocket(item.lineCode(line))] = true;
    const auto has = [&](int a, int b, int c) { return present[a] && present[b] && present[c]; };

    if (kind == ItemKind::Weapon) return {{{{kDamage, 200}, has(1, 3, 5)}, {{kExcellentChance, 3}, has(4, 5, 6)}}};
    return {{{{kDefence, 200}, has(2, 4, 6)}, {{kMaxHp, 200}, has(1, 3, 4)}}};
}

}  // namespace velor
