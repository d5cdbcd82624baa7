// What the guide suggests doing, and who offers it.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace velor {

struct NpcObjectOpen;
struct PlayerClass;

/// A picture beside an activity: something that it needs or pays.
struct Token {
    enum class Kind { Item, Honour, GearOfLevel };

    Kind kind = Kind::Item;
    int value = 0;  ///< The item or the level. Item 0 is an empty place.
};

using Tokens = std::array<Token, 5>;

struct Activity {
    std::string title;
    bool isCraft = false;  ///< Its tokens are what it needs, not what it pays.
    int requiredLevel = 0;
    int npcId = 0;
    Tokens tokens{};
};

/// The crafts, then the instances.
std::vector<Activity> listActivities(const PlayerClass& player);

/// The map on which to look for the NPC; 0 for one who wanders.
int destinationOf(const NpcObjectOpen& npc);

}  // namespace velor
