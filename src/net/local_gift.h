// The gift of the code that the game redeems by itself.
#pragma once

#include <array>
#include <string_view>

#include "core/ids/items.h"

namespace velor {

class GameplayDelegate;
struct CharObject;

namespace local_gift {

constexpr int kMoney = 500;
constexpr int kGold = 500'000;
constexpr int kCellsNeeded = 15;

struct Items {
    int itemId;
    int stacks;
    int count = 1;  ///< In each stack.
};

inline constexpr std::array kItems{
    Items{item::kSkillBook, 1},  Items{item::kForgeStone, 5},     Items{item::kSkillReset, 1},
    Items{item::kPointReset, 1}, Items{item::kExpBooster, 1, 10}, Items{item::kSureStone, 3},
};

/// The code counts as it is given, in lower case, and with only its first letter in upper case. An empty one never
/// does.
bool matches(std::string_view typed, std::string_view code);

/// Pays the character in play, marks the code as used and re-seals. False when the wallet refused, and so the world
/// has been left.
bool grant(GameplayDelegate& game, CharObject& character);

}  // namespace local_gift
}  // namespace velor
