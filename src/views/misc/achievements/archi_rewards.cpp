/*
 * Resolves an achievement's reward codes into item definitions, and makes the items. A code passes
 * through `rewardItemOf`, which needs the hero's class for two special codes, and then through the
 * lookup in `rewardOf`; `makeReward` works from a definition. One item is treated apart: its rolls
 * are borrowed from a pair of wings made only for that purpose.
 */
#include "views/misc/achievements/archi_rewards.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/definitions/archi_object_open.h"
#include "core/definitions/item_object_open.h"
#include "core/definitions/static_checks.h"
#include "core/gameplay_delegate.h"
#include "core/ids/achievements.h"
#include "core/ids/items.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "rules/items/option_lines.h"

namespace velor {
namespace {

using namespace item;

/// The codes above `base` are item ids plus the base, but for one, which stands for an item of the hero's class.
struct CodeRange {
    int base;
    int classCode;
    std::array<int, kHeroClasses.size()> itemOfClass;
};

// The highest base comes first, because the first base below the code wins: an ordinary code 90012
// gives item 12, but with the ranges swapped it would give 10012.
constexpr CodeRange kCodeRanges[]{
    {90000,
     achievement::kClassWeaponCode,
     {kMageRewardStaff, kRewardSword, kRewardBow, kRewardSword, kRewardSceptre, kRewardWand, kRewardClaws}},
    {80000,
     achievement::kClassArmourCode,
     {kMageRewardArmour, kKnightRewardArmour, kArcherRewardArmour, kSpellbladeRewardArmour, kSpellbladeRewardArmour,
      kArcherRewardArmour, kBrawlerRewardArmour}},
};

/// The feather carries the rolls of a pair of third-grade wings, with few of their options.
void lendWingRolls(GameplayDelegate& game, ItemObject& feather) {
    constexpr int kMostOptions = 4;
    const ItemPtr wings = game.newItem(kWings3A, {.noBag = true});
    if (!wings) return;

    const auto options = std::span(wings->lines).first(kOptionLines);
    if (countOptions(*wings) > kMostOptions) {
        std::ranges::fill(options.subspan(kMostOptions), OptionLine{});
    }
    feather.roll1 = wings->roll1;
    feather.roll2 = wings->roll2;
    feather.lines = wings->lines;
    // Sealing follows the copies, so that the seal matches the borrowed rolls.
    game.reseal(feather);
}

}  // namespace

bool isGenuine(const ArchiObjectOpen& achievement) {
    return isSealed(achievement) && achievement.recordCk == getRecordCk(achievement);
}

int rewardItemOf(int code, HeroClass heroClass) {
    for (const CodeRange& range : kCodeRanges) {
        if (code <= range.base) continue;
        if (code != range.classCode) return code - range.base;
        // Class numbers count from 1. The cast precedes the subtraction, so a class of 0 wraps to
        // a huge index and takes the fallback instead of reading outside the array.
        const auto index = static_cast<std::size_t>(raw(heroClass)) - 1;
        return index < range.itemOfClass.size() ? range.itemOfClass[index] : kPlainArmour;
    }
    // Codes up to 80000 are item ids as they stand; a negative one counts as none.
    return std::max(code, 0);
}

const ItemObjectOpen* rewardOf(const PlayerClass& player, int code) {
    const int itemId = rewardItemOf(code, player.hero().heroClass);
    return player.itemOpens.findUnlessNone(itemId);
}

ItemPtr makeReward(GameplayDelegate& game, const ItemObjectOpen& definition) {
    ItemPtr reward = game.newItem(definition.id, {.grade = isEquipment(definition.kind) ? ItemRequest::kBestGrade : 0});
    if (reward && reward->itemId == kWingFeather) lendWingRolls(game, *reward);
    return reward;
}

}  // namespace velor
