// The two tasks that can be repeated for ever, bounties and hand-ins: what they ask and what they pay.
#pragma once

#include <string>
#include <vector>

#include "core/records/item_object.h"

namespace velor {

class Random;
struct PlayerClass;

/// The values of `bountyMonster` and `challengeStat` that name no monster or property.
namespace task {
constexpr int kNotDrawn = 0;
constexpr int kRewardDue = -1;
}  // namespace task

/// The level from which a hero may take either task.
inline constexpr int kTaskLevel = 10;

/// Counts a finished task on the first decree in the bag whose task line has that code.
void countOnDecree(PlayerClass& player, int taskCode);

// Bounties

struct Bounty {
    int monster = task::kNotDrawn;
    int mapId = 0;
};

/// Not drawn when the world has no field.
Bounty drawBounty(const PlayerClass& player, Random& random);
/// An item id.
int drawBountyPrize(const PlayerClass& player, Random& random);
/// Every item that the draw above may give.
std::vector<int> bountyPrizes(const PlayerClass& player);
/// For bounty `number`, counted from 1, on a map of that level.
int drawBountyGold(int mapLevel, int number, Random& random);

// Hand-ins. A challenge is a property with the least value that it must have; stages count from 1.

OptionLine drawChallenge(Random& random);
std::string describeChallenge(OptionLine challenge, const PlayerClass& player);
bool meetsChallenge(const ItemObject& item, OptionLine challenge);

int drawHandInGold(int stage, Random& random);
int drawHandInExperience(int stage, int heroLevel, Random& random);
/// An item id.
int drawHandInPrize(int stage, const PlayerClass& player, Random& random);
/// Every item that the draw above may give at that stage.
std::vector<int> handInPrizes(int stage, const PlayerClass& player);

}  // namespace velor
