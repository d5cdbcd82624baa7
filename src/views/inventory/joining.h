// Improving a piece of equipment by dropping a material on it.
#pragma once

#include <optional>
#include <string>

#include "core/records/item_object.h"

namespace velor {

class Random;
enum class ItemKind : int;
struct ItemObjectOpen;
struct PlayerClass;

struct JoinOutcome {
    /// The target as it is to be, not yet sealed. None when the join is refused; otherwise the material is used up and
    /// the cost is due, whether or not the roll succeeded.
    std::optional<ItemObject> joined = std::nullopt;
    int cost = 0;           ///< In gold, which the character has.
    std::string message{};  ///< Some refusals have none.
};

/// Decides and rolls the join; changes nothing.
JoinOutcome joinMaterial(const PlayerClass& player, Random& random, const ItemObject& material,
                         const ItemObject& target);

// What the smith shares with joining. Chances are in percent, costs in gold.

constexpr int kCertain = 100;
constexpr int kLuckLine = 2;
constexpr int kRaisedLine = 4;
constexpr int kLineStoneStep = 4;
constexpr int kLineStoneCost = 500'000;
constexpr int kGemLeastLevel = 6;
constexpr int kGemRiskFromLines = 4;
constexpr int kGemRiskyChance = 75;
constexpr int kGemCost = 10'000;

/// Of the item's next level.
int upgradeCost(const ItemObject& target);
/// What the item's own luck adds to the chance of a risky upgrade.
int upgradeLuck(const ItemObject& target);

/// The property that a line stone gives an item whose fourth line is empty.
int firstRaisedProperty(const ItemObjectOpen& definition, Random& random);

/// What the player is told of gear that never takes a line gem; none for any other.
std::optional<std::string> lineGemBan(const PlayerClass& player, const ItemObjectOpen& definition);

/// The line that a line gem would write, and which of the target's lines it would replace.
struct GemOffer {
    int number;
    OptionLine line;
};

/// None when the gem has nothing for that kind of gear.
std::optional<GemOffer> gemOfferFor(const ItemObject& gem, ItemKind kind);

/// What the player is told who brings a whole stack where one item is wanted.
std::string splitStackAdvice(const PlayerClass& player);

}  // namespace velor
