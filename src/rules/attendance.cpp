/*
 * Draws the prizes of an attendance, creates their items, and works out when the next attendance
 * is due.
 */
#include "rules/attendance.h"

#include <algorithm>
#include <limits>

#include "core/ids/maps.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "rules/dice.h"
#include "rules/items/item_generator.h"
#include "save/check_values.h"

namespace velor::attendance {
namespace {

constexpr std::size_t kMostPrizes = 3;
constexpr int kLeastPace = 80;
constexpr int kMostPace = 99;
constexpr std::int64_t kWaitPerMerchantTime = 28;

/// A key opens the chests of one faction's map.
constexpr Band<int> kKeyMaps[]{{25, mapid::kFirstFaction},
                               {50, mapid::kFirstFaction + 1},
                               {75, mapid::kFirstFaction + 2},
                               {100, mapid::kFirstFaction + 3}};

}  // namespace

int drawHonourLimit(Random& random) {
    return Dice(random).happens(0.75f) ? 3 : 5;
}

std::vector<NewItem> drawPrizes(PlayerClass& player, Random& random) {
    const Dice dice(random);
    CharObject& character = *player.currentChar;
    std::vector<NewItem> won;
    for (const Prize& prize : kPrizes) {
        // A paced prize that is not yet due ends the whole draw, so paced prizes must stay last in
        // `kPrizes`.
        if (won.size() == kMostPrizes || (prize.isPaced && character.itp1 < character.adsWatched)) break;
        if (dice.percentile() >= prize.chance) continue;
        // Won at 100 ads watched, it puts the next paced prize off until 180 to 199, which also
        // rules out a second one in this draw.
        if (prize.isPaced) character.itp1 = wrappingAdd(character.adsWatched, dice.between(kLeastPace, kMostPace));

        const NewItem made = newItemForBagOrGround(player, random, prize.itemId);
        // An item that could not be made takes none of the three places.
        if (!made.item) continue;
        if (prize.itemId == item::kChestKey) {
            made.item->lineValue(1) = dice.choose(kKeyMaps);
            // The map was written after the item was made, so the seal has to be renewed.
            reseal(*made.item, character);
        }
        won.push_back(made);
    }
    return won;
}

std::uint32_t nextTime(std::int64_t now, int disguisedWait, int merchantTime) {
    // With now 1000, a disguised wait of 3100 and a merchant time of 100, this gives 1000 + 3100 -
    // 2800 = 1300. The 64-bit factor keeps the product from overflowing an int.
    const std::int64_t time = now + disguisedWait - kWaitPerMerchantTime * merchantTime;
    // Clamped first, because a negative time would wrap to one far in the future.
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(time, 0, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace velor::attendance
