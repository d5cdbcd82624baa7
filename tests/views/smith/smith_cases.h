#pragma once

#include <map>

#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "core/ids/smith_modes.h"
#include "support/inventory_journey.h"

namespace velor {

using LinesByNumber = std::map<int, OptionLine>;

/// Items to lay on the smith's panel. They have no lines but those given.
struct Stock {
    int id;
    int copies = 1;
    int level = 0;
    int options = 0;  ///< Fills that many lines, from the first.
    LinesByNumber lines{};
    int souls = 0;
    int stack = 1;
    bool isFree = false;  ///< Without requirements.
};

/// What lies on the panel after a run, and what the player is told.
struct Aftermath {
    static constexpr int kNothing = 0;
    static constexpr int kAnyLevel = -1;

    std::string message{};
    int id = kNothing;
    int level = kAnyLevel;
    LinesByNumber lines{};
    int souls = 0;
    std::vector<std::pair<int, int>> forBag{};  ///< Ids and counts.
};

/// One run of one mode, with no more on the panel than it needs.
struct SmithCase {
    SmithMode mode;
    std::vector<Stock> panel;  ///< The main item first.
    std::optional<int> chance;
    int cost;
    Aftermath success;  ///< When every draw after the roll is kLaterDraws.
    std::optional<Aftermath> failure = std::nullopt;
    int selectedLine = 0;
};

constexpr float kLaterDraws = 0.5f;
constexpr int kSetHelmet = 712;
constexpr int kMasterGloves = 414;
constexpr int kSocketedHelmet = 422;

/// At least one for each mode.
const std::vector<SmithCase>& smithCases();

/// Sealed, and in no list.
ItemList makeStock(GameplayDelegate& game, const std::vector<Stock>& stock);

class SmithJourney : public InventoryJourney {
protected:
    using InventoryJourney::InventoryJourney;

    static constexpr int kPurse = 100'000'000;

    testing::AssertionResult startRich();
    ItemList make(const std::vector<Stock>& stock) { return makeStock(game(), stock); }
};

}  // namespace velor
