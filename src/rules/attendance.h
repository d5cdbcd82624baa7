// What taking attendance brings. The server decides whether one counts, and keeps the counts.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/ids/items.h"
#include "rules/items/item_generator.h"

namespace velor {

class Random;
struct PlayerClass;

namespace attendance {

inline constexpr int kMoney = 20;
inline constexpr int kGold = 3000;
/// Every so many attendances of one day bring a draw of prizes.
inline constexpr int kPerPrizeDraw = 5;
/// Every so many attendances in all renew the event draws.
inline constexpr int kPerEvent = 40;

struct Prize {
    int itemId;
    int chance;            ///< In percent.
    bool isPaced = false;  ///< Subject to the character's `itp1`.
};

/// In the order in which they are shown and tried.
inline constexpr std::array<Prize, 12> kPrizes{{
    {item::kAllySummon, 10},
    {item::kTreasureMap, 12},
    {item::kBossSummon, 5},
    {item::kChestKey, 40},
    {item::kExpBooster, 10},
    {item::kSkillBook, 12},
    {item::kForgeStone, 5},
    {item::kLineStone, 10},
    {item::kInstanceTicket, 60},
    {item::kRebirthMaterial3, 5},
    {item::kRebirthMaterial4, 3, true},
    {item::kLineGem, 6, true},
}};

/// The most honour that one attendance may bring, drawn anew for each.
int drawHonourLimit(Random& random);

/// Tries each prize in turn, until three have been won, and gives those. The bag's room was asked for before the
/// server answered, and may be gone: a prize that finds none is made for the ground, where the caller lays it. The
/// caller re-seals the character.
std::vector<NewItem> drawPrizes(PlayerClass& player, Random& random);

/// The device time of the next attendance. The server hides the wait by adding a multiple of the merchant's countdown.
std::uint32_t nextTime(std::int64_t now, int disguisedWait, int merchantTime);

}  // namespace attendance

}  // namespace velor
