#pragma once

#include <functional>
#include <string>

#include "core/ids/heroes.h"
#include "core/widgets/style.h"

namespace velor {

// What NPCs make of the class ids that the hero table leaves free.

/// The ids from 41 on stand for a hero who has yet to join a sect, and to whom no books are sold.
constexpr bool hasJoinedSect(HeroClass heroClass) {
    return heroClass < HeroClass{41};
}

constexpr bool takesQuests(HeroClass heroClass) {
    return heroClass < HeroClass{40};
}

constexpr bool trains(HeroClass heroClass) {
    return heroClass < HeroClass{11} || heroClass == HeroClass{14};
}

/// Whether the class is offered the books of level 150 before it has reached that level.
constexpr bool learnsEarly(HeroClass heroClass) {
    return heroClass == HeroClass::Spellblade || heroClass == HeroClass{9};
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
