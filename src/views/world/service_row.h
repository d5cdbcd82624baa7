#pragma once

#include <functional>
#include <string>

#include "core/ids/heroes.h"
#include "core/widgets/style.h"

namespace velor {

/// The ids from 40 on stand for a hero who has yet to join a sect, and to whom no quests or books are offered.
constexpr bool hasJoinedSect(HeroClass heroClass) {
    return heroClass < HeroClass{40};
}

/// How a service stands in an NPC's dialog. A red row can still be tapped: it is the service that refuses.
struct ServiceRow {
    std::string text;
    Color color = color::kAmber;
    bool enabled = true;
};

/// Gives the row of a service id, as things stand for the character in play.
using DescribeService = std::function<ServiceRow(int serviceId)>;

}  // namespace velor
