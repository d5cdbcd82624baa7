/*
 * Draws what the two repeatable tasks ask and pay, and lists the prizes that they may give. The
 * tables at the top hold ranges and bands; a draw picks its row by stage, level or code and then
 * rolls inside it. Prize draws try a rare prize, then gear, then fall back on a fixed id. The two
 * prize lists are put together apart from the draws, from the same ids and gear levels, so a
 * change to one must be made in the other too. No state is kept here: the caller passes in the
 * random source, and stores what was drawn.
 */
#include "views/world/tasks.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <vector>

#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/monsters.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/strings.h"
#include "rules/belongings.h"
#include "rules/dice.h"
#include "save/check_values.h"
#include "world/loot/gear_pick.h"

namespace velor {
namespace {

/// From `least` up to, but without, `least` + `span`.
struct Range {
    int least;
    int span;

    // {500, 1000} gives 500 to 1499.
    int draw(Random& random) const { return least + random.below(span); }
};

/// What a task pays at an ordinary stage, at every tenth and at every hundredth.
struct StageRanges {
    Range ordinary;
    Range tenth;
    Range hundredth;

    // The hundreds are tested first because they are multiples of ten as well: stage 300 takes
    // `hundredth`, 40 takes `tenth`, 41 takes `ordinary`.
    const Range& at(int stage) const { return stage % 100 == 0 ? hundredth : stage % 10 == 0 ? tenth : ordinary; }
};

constexpr StageRanges kHandInGold{{500, 1000}, {2000, 2000}, {5000, 5000}};
constexpr StageRanges kHandInExperience{{20000, 40000}, {100000, 200000}, {400000, 500000}};

/// A challenge begins as a property code from 146 to 181. Some codes stand in for another one.
struct Demand {
    static constexpr int kAsDrawn = 0;

    Range value;
    int code = kAsDrawn;
};

constexpr int kFirstChallengeCode = 146;
constexpr int kLastChallengeCode = 181;
// Rows stand in order of rising code. A drawn 150 stays 150 with a value from 0 to 198, while a
// drawn 178 becomes code 179 with a value from 0 to 3. A drawn 146 becomes 182, which lies beyond
// the codes that are drawn, so the formats below must cover it too.
constexpr Band<Demand> kDemands[]{
    {147, {{0, 199}, 182}}, {152, {{0, 199}}}, {153, {{0, 19}}}, {154, {{0, 49}}},     {158, {{0, 5}}},
    {160, {{0, 199}}},      {161, {{0, 29}}},  {162, {{0, 19}}}, {163, {{0, 39}}},     {164, {{149, 49}, 147}},
    {166, {{0, 39}, 165}},  {176, {{0, 29}}},  {177, {{0, 14}}}, {180, {{0, 4}, 179}}, {182, {{0, 5}, 181}},
};

/// How a challenge reads, by its code: the property's name, the value, and perhaps the word for points.
constexpr Band<std::string_view> kChallengeFormats[]{
    {156, "%s > %d %s"}, {158, "%s > %d%%"}, {160, "%s > %d %s"}, {163, "%s > %d%%"}, {164, "%s > %d %s"},
    {165, "%s > %d%%"},  {166, "%s < -%d"},  {176, "%s < -%d%%"}, {182, "%s > %d%%"}, {183, "%s > %d %s"},
};

/// Each of the three has a chance of 3 in 100.
std::optional<int> drawRarePrize(const std::array<int, 3>& prizes, Random& random) {
    // Whole division makes groups of three: a roll of 7 gives index 2, the last prize, and a roll
    // of 9 gives 3, which is past the end and so no prize.
    const auto index = static_cast<std::size_t>(Dice(random).percentile() / 3);
    return index < prizes.size() ? std::optional(prizes[index]) : std::nullopt;
}

/// Plain jewellery or armour of that level, other than `barredId`.
GearPick plainGear(int level, int barredId = 0) {
    return {.level = level, .firstKind = ItemKind::Amulet, .barredId = barredId};
}

/// Draws any item at all, and keeps it if it is such gear.
std::optional<int> tryForGear(const GearPick& wanted, const PlayerClass& player, Random& random) {
    // A 0 means that the drawn item did not fit. It becomes an empty optional, so that callers can
    // go on to their next choice.
    const int picked = pickGear(player, random, wanted);
    return picked != 0 ? std::optional(picked) : std::nullopt;
}

/// What those draws may give, after the fixed ids.
std::vector<int> possiblePrizes(const PlayerClass& player, std::vector<int> fixed,
                                std::initializer_list<GearPick> draws) {
    // An id that occurs in several places is not merged, so the list may hold it twice.
    for (const GearPick& wanted : draws) std::ranges::copy(pickableGear(player, wanted), std::back_inserter(fixed));
    return fixed;
}

}  // namespace

void countOnDecree(PlayerClass& player, int taskCode) {
    constexpr int kTaskLine = 7;
    for (const ItemPtr& decree : allInBag(player, item::kDecree)) {
        OptionLine& line = decree->line(kTaskLine);
        // A decree that does not pass the seal check for the current character is passed over and
        // left as it was, even if its code fits.
        if (line.code != taskCode || !isSealed(*decree, *player.currentChar)) continue;
        // The line counts down: 3 becomes 2, and 1 becomes an empty line, which no longer matches
        // the task.
        line = line.value > 1 ? OptionLine{taskCode, line.value - 1} : OptionLine{};
        // The line has changed, so the seal must be made anew, or the check above could turn the
        // decree down next time. Returning here keeps one finished task from counting on a second
        // decree.
        return reseal(*decree, *player.currentChar);
    }
}

Bounty drawBounty(const PlayerClass& player, Random& random) {
    using namespace monsterid;
    std::vector<int> fields;
    for (const WorldObject& node : player.worldObjects) {
        if (node.nodeType == maptype::kField) fields.push_back(node.id);
    }
    // Leaves before any roll, since there would be no map to pick from.
    if (fields.empty()) return {};

    const Dice dice(random);
    // Both ends can be drawn. With targets 10 to 14 this asks for upTo(5), and a result of 1 gives
    // 10.
    const int monster = kFirstBountyTarget - 1 + dice.upTo(kLastBountyTarget - kFirstBountyTarget + 1);
    return {monster, dice.pick(fields)};
}

int drawBountyPrize(const PlayerClass& player, Random& random) {
    // Each step rolls only if the one before it gave nothing, so the better gear level has to be
    // tried first.
    if (const auto rare = drawRarePrize({item::kCraftedShield, item::kPet, item::kWings3A}, random)) return *rare;
    if (const auto gear = tryForGear(plainGear(item_level::kMaster, item::kForgedRelic), player, random)) return *gear;
    return tryForGear(plainGear(item_level::kFine, item::kForgedRelic), player, random).value_or(item::kWings3B);
}

std::vector<int> bountyPrizes(const PlayerClass& player) {
    return possiblePrizes(
        player, {item::kCraftedShield, item::kPet, item::kWings3A, item::kWings3B},
        {plainGear(item_level::kMaster, item::kForgedRelic), plainGear(item_level::kFine, item::kForgedRelic)});
}

int drawBountyGold(int mapLevel, int number, Random& random) {
    constexpr Band<int> kBaseByLevel[]{{31, 3000}, {56, 5000}, {81, 7000}, {kMaxHeroLevel, 10000}};
    const int base = Dice::outcomeAt(kBaseByLevel, mapLevel);
    // On a map of level 45 the base is 5000 and the factor 45 / 20 + 1 = 3, so the gold runs from
    // 15000 to 29997.
    const int gold = (mapLevel / 20 + 1) * Range{base, base}.draw(random);
    // Every tenth bounty rolls again on top of that: 15000 becomes 45000 to 89999.
    return number % 10 == 0 ? Range{3 * gold, 3 * gold}.draw(random) : gold;
}

OptionLine drawChallenge(Random& random) {
    const int drawn = Dice(random).between(kFirstChallengeCode, kLastChallengeCode);
    const Demand demand = Dice::outcomeAt(kDemands, drawn);
    return {demand.code == Demand::kAsDrawn ? drawn : demand.code, demand.value.draw(random)};
}

std::string describeChallenge(OptionLine challenge, const PlayerClass& player) {
    // The word for points is passed every time; formats without a second %s have no place for it.
    return formatText(Dice::outcomeAt(kChallengeFormats, challenge.code), player.getText(challenge.code),
                      challenge.value, player.getText(Text::PointsUnit));
}

bool meetsChallenge(const ItemObject& item, OptionLine challenge) {
    constexpr int kLinesThatCount = 6;
    // One line must reach the value alone, as lines are not added up: two lines of 10 do not meet
    // a demand of 15, but one of exactly 15 does. Lines after the sixth are ignored.
    return std::any_of(item.lines.begin(), item.lines.begin() + kLinesThatCount,
                       [&](OptionLine line) { return line.code == challenge.code && line.value >= challenge.value; });
}

int drawHandInGold(int stage, Random& random) {
    return kHandInGold.at(stage).draw(random);
}

int drawHandInExperience(int stage, int heroLevel, Random& random) {
    constexpr Band<int> kDivisorByLevel[]{{10, 10}, {20, 5}, {30, 2}, {kMaxHeroLevel, 1}};
    // Low heroes get a fraction. At an ordinary stage a hero of level 15 has 20000 to 59999
    // divided by 5, so 4000 to 11999.
    return kHandInExperience.at(stage).draw(random) / Dice::outcomeAt(kDivisorByLevel, heroLevel);
}

int drawHandInPrize(int stage, const PlayerClass& player, Random& random) {
    // Every hundredth stage has a fixed prize and uses no roll; handInPrizes makes the same
    // exception.
    if (stage % 100 == 0) return item::kForgeStone;
    if (const auto rare = drawRarePrize({item::kForgeStone, item::kSureStone, item::kRiskyStone}, random)) return *rare;
    const int level = stage % 10 == 0 ? item_level::kFine : item_level::kCommonMax;
    return tryForGear(plainGear(level), player, random).value_or(item::kLuckBooster);
}

std::vector<int> handInPrizes(int stage, const PlayerClass& player) {
    if (stage % 100 == 0) return {item::kForgeStone};
    const int level = stage % 10 == 0 ? item_level::kFine : item_level::kCommonMax;
    return possiblePrizes(player, {item::kForgeStone, item::kSureStone, item::kRiskyStone, item::kLuckBooster},
                          {plainGear(level)});
}

}  // namespace velor
