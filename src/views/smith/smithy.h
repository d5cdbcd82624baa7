#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/ids/smith_modes.h"
#include "views/common/sealed.h"
#include "views/smith/quote.h"

namespace velor {

class Random;
class Recipe;
struct Anvil;
struct ItemObjectOpen;
struct PlayerClass;

/// The cycle that all of the smith's modes share, without the window: it admits items, checks the panel after every
/// change, and rolls a run. It changes nothing that the player owns.
class Smithy {
public:
    /// `leftovers` lie on the panel from an earlier visit, perhaps for other work.
    Smithy(PlayerClass& player, Random& random, SmithMode mode, const ItemList& leftovers = {});
    ~Smithy();

    std::string title() const;
    std::string caption() const;

    /// Whether an item may join what the last check saw.
    bool checkValid(const ItemObject& item, const ItemObjectOpen& definition) const;
    /// What the player is told of one that may not.
    std::string refusalOf(const ItemObject& item) const;

    /// Quotes for what lies on the panel, and tells whether the work can be done and paid for.
    bool checkItem(const ItemList& panel);
    /// Of the last check.
    const Quote& quote() const { return state_->quote; }
    const ItemPtr& mainItem() const { return mainItem_; }
    bool canPay() const;

    /// Chooses one of the quote's sockets, from 1.
    void selectLine(int line);
    int selectedLine() const { return state_->selectedLine; }

    /// Checks once more, and rolls.
    Handiwork work(const ItemList& panel);

private:
    struct State {
        SmithMode smithMode;
        Quote quote{};
        int selectedLine = 0;

        void addTo(Digest& digest) const {
            digest.add(smithMode, quote.cost, quote.chance.value_or(0), quote.failLevel, selectedLine);
        }
    };

    bool admits(const ItemObject& item, const ItemObjectOpen& definition, const ItemObject* main) const;
    /// False when a check value does not hold.
    bool lay(const ItemList& panel, Anvil& anvil);
    Quote quoteFor(const ItemList& panel, Anvil& anvil);
    bool check(const ItemList& panel, Anvil& anvil);

    PlayerClass& player_;
    Random& random_;
    std::unique_ptr<const Recipe> recipe_;  ///< Null for a number that is no mode.
    ItemList strays_;                       ///< The leftovers that this mode would not have admitted.
    ItemPtr mainItem_;
    Sealed<State> state_;
};

}  // namespace velor
