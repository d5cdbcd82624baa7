#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "core/check_value.h"
#include "core/ids/locations.h"

namespace velor {

/// One option of an item: a property code and its value. Code 0 is an empty line. Special kinds (pets, manuals, ...)
/// keep their own state in their lines.
struct OptionLine {
    int code = 0;
    int value = 0;

    bool operator==(const OptionLine&) const = default;
};

/// One item, or one stack of items.
struct ItemObject {
    static constexpr int kLineCount = 15;

    int itemId = 0;  ///< Key of PlayerClass::itemOpens.
    int idrd = 0;    ///< Random id, unique among the character's items.
    int cell = 0;    ///< Top-left cell or slot within its container.
    Location itemLocation = Location::Bag;
    int count = 0;
    int price = 0;
    int upgradeLevel = 0;
    int roll1 = 0;  ///< Drawn at creation: the base damage or defence.
    int roll2 = 0;  ///< Drawn at creation: the kind's second base value.
    std::array<OptionLine, kLineCount> lines{};
    int soulCode = 0;             ///< Three soul sockets of two decimal digits each, the first lowest.
    bool noRequirements = false;  ///< May be worn whatever the hero's level and attributes.
    CheckValue ck = 0;
    CheckValue ck4 = 0;

    /// Lines are numbered from 1, as in the save files.
    OptionLine& line(int number) { return lines[static_cast<std::size_t>(number - 1)]; }
    const OptionLine& line(int number) const { return lines[static_cast<std::size_t>(number - 1)]; }
    int& lineCode(int number) { return line(number).code; }
    int lineCode(int number) const { return line(number).code; }
    int& lineValue(int number) { return line(number).value; }
    int lineValue(int number) const { return line(number).value; }

    bool operator==(const ItemObject&) const = default;
};

/// Items are shared, so that a pointer stays good while its item moves between lists, windows and the ground.
using ItemPtr = std::shared_ptr<ItemObject>;
using ItemList = std::vector<ItemPtr>;

/// What to ask of the item generator.
struct ItemRequest {
    static constexpr int kBestGrade = 10;

    int count = 1;
    bool noBag = false;  ///< Only make the item: the caller places it.
    int extra = 0;       ///< Steers some special kinds, such as which skill a book teaches.
    int grade = 0;       ///< 0 rolls by chance; kBestGrade makes every roll its highest.
};

}  // namespace velor
