// The sockets of level-300 items, for both stat engines, the item card and the smith.
#pragma once

#include <array>
#include <span>

#include "core/ids/items.h"
#include "core/records/item_object.h"

namespace velor {

constexpr int kFirstSocketLine = 11;
constexpr int kLastSocketLine = 15;
constexpr int kSocketFamilies = 6;

/// The property codes that the jewels of a family, 1 to 6, can have; none for any other number.
std::span<const int> socketFamilyCodes(int family);
/// The family of the socket jewel ("ngọc") that has this property; 0 for none.
int getNgocsocket(int code);

/// What an item gains from having three particular families in its sockets.
struct SocketBonus {
    OptionLine line;
    bool active;
};

/// The two bonuses that an item of this kind can have, and whether this one has them.
std::array<SocketBonus, 2> checkSocket(ItemKind kind, const ItemObject& item);

}  // namespace velor
