#pragma once

#include <string>

#include "core/check_value.h"

namespace velor {

/// A map and its node on the world map, with the progress of the character in play.
struct WorldObject {
    int id = 0;
    std::string name;
    int nodeType = 0;  ///< See maptype.
    int requiredLevel = 0;
    int monsterSet = 0;
    int linkNode1 = 0;
    int linkNode2 = 0;
    int x = 0;
    int y = 0;
    int zone = 0;  ///< Of the campaign.
    CheckValue staticCk = 0;

    // Saved progress
    bool opened = false;
    int campaignCount = 0;  ///< Attacks made on a campaign node; minutes until an instance opens again.
    int campaignScore = 0;
    CheckValue worldCk = 0;  ///< Covers the two counters: reseal() after a change.
};

}  // namespace velor
